#include "windows/look.h"

#include "windows/controls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QSize>
#include <QWidget>

namespace gui::look {

// clang-format off
QFont fieldFont() { return systemFont(14, true); }
QFont buttonFont() { return systemFont(12); }
QFont helpFont() { return systemFont(18, true); }
QFont labelFont() { return systemFont(10); }
// clang-format on

QLabel *makeCaption(QWidget *parent, const char *name, const QRect &geometry, const QString &text, int size,
                    Qt::Alignment alignment)
{
    QLabel *label = makeLabel(parent, name, geometry, text, kCaptionColour);
    label->setFont(systemFont(size, true));
    label->setAlignment(alignment);
    return label;
}

QLabel *makeRowCaption(QWidget *parent, const char *name, int fieldTop, const QString &text)
{
    return makeCaption(parent, name, {10, fieldTop - 3, 205, 28}, text, 16, Qt::AlignRight | Qt::AlignVCenter);
}

QLabel *makeHeading(QWidget *parent, const char *name, int columnX, int columnWidth, int top, const QString &text)
{
    constexpr int kWidthOfHeading = 80;
    const int left = columnX + columnWidth / 2 - kWidthOfHeading / 2;
    return makeCaption(parent, name, {left, top, kWidthOfHeading, 26}, text, 15, Qt::AlignHCenter | Qt::AlignBottom);
}

QLineEdit *makeEntry(QWidget *parent, const char *name, const QRect &geometry, int digits,
                     const QString &accessibleName)
{
    return makeEntryField(parent, name, geometry, digits, fieldFont(), kEntryText, accessibleName);
}

QLineEdit *makeResult(QWidget *parent, const char *name, const QRect &geometry, const QString &accessibleName)
{
    return makeResultField(parent, name, geometry, fieldFont(), kResultText, accessibleName);
}

void chainTabs(const QList<QWidget *> &order)
{
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void setUpToolWindow(QWidget *window, const QString &title, const QSize &size)
{
    window->setWindowTitle(title);
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint);
    window->setFixedSize(size);
    setOpaqueWhite(window);
    constexpr int kMargin = 20;
    makeCaption(window, "Title", {kMargin, 8, size.width() - 2 * kMargin, 36}, title, 24, Qt::AlignCenter);
}

bool closeOnPlainEscape(QWidget *window, const QKeyEvent *event)
{
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (!plain || event->key() != Qt::Key_Escape)
        return false;
    window->close();
    return true;
}

} // namespace gui::look
