#include "windows/look.h"

#include "windows/controls.h"

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

#include <algorithm>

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

bool isPlainKey(const QKeyEvent *event)
{
    return event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
}

double toolTextScale()
{
    constexpr double kDefaultPoints = 9.0;
    return std::max(1.0, QFontInfo(QApplication::font()).pointSizeF() / kDefaultPoints);
}

QFont toolFont(int size, bool bold)
{
    return systemFont(toolLength(size), bold);
}

int toolLength(int pixels)
{
    return qRound(pixels * toolTextScale());
}

} // namespace gui::look
