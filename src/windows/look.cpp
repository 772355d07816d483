#include "windows/look.h"

#include "windows/canvas.h"
#include "windows/entryfield.h"
#include "windows/named.h"
#include "windows/resultfield.h"

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

namespace gui {

namespace {

// The look shared by entry and result fields: centred text in the given font
// and colour on white, in a frame.
void styleField(QLineEdit *field, const QFont &font, const QColor &colour, const QString &accessibleName)
{
    field->setFont(font);
    field->setAlignment(Qt::AlignCenter);
    field->setFrame(true);
    setColourInAllStates(field, QPalette::Text, colour);
    setColourInAllStates(field, QPalette::Base, Qt::white);
    field->setAccessibleName(accessibleName);
    field->setFocusPolicy(Qt::StrongFocus);
}

} // namespace

QFont systemFont(int size, bool bold)
{
    QFont font = QApplication::font();
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

void setOpaqueWhite(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setColourInAllStates(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
    widget->setPalette(palette);
}

QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text, const QColor &colour)
{
    auto *label = addNamed(new QLabel(parent), name, geometry);
    label->setText(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(systemFont(10));
    setColourInAllStates(label, QPalette::WindowText, colour);
    setOpaqueWhite(label);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QRect &geometry, const QString &caption,
                        const QFont &font, const QString &accessibleName)
{
    auto *button = addNamed(new QPushButton(caption, parent), name, geometry);
    button->setFont(font);
    // Enter presses the focused button; what Enter does elsewhere is up to
    // the window (see ControlWnd::keyPressEvent).
    button->setAutoDefault(true);
    button->setAccessibleName(accessibleName);
    return button;
}

QLineEdit *makeEntryField(QWidget *parent, const char *name, const QRect &geometry, int digits, const QFont &font,
                          const QColor &colour, const QString &accessibleName)
{
    auto *field = addNamed(new EntryField(digits, parent), name, geometry);
    styleField(field, font, colour, accessibleName);
    return field;
}

QLineEdit *makeResultField(QWidget *parent, const char *name, const QRect &geometry, const QFont &font,
                           const QColor &colour, const QString &accessibleName)
{
    auto *field = addNamed(new ResultField(parent), name, geometry);
    styleField(field, font, colour, accessibleName);
    return field;
}

Canvas *makeCanvas(QWidget *parent, const char *name, const QRect &geometry, const QPixmap &picture,
                   const QString &accessibleName)
{
    auto *canvas = new Canvas(parent);
    canvas->setObjectName(QLatin1String(name));
    canvas->setBackdrop(picture);
    canvas->setGeometry(geometry);
    if (!accessibleName.isEmpty())
        canvas->setAccessibleName(accessibleName);
    return canvas;
}

} // namespace gui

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
