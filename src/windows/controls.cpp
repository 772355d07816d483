#include "windows/controls.h"

#include "windows/canvas.h"
#include "windows/entryfield.h"
#include "windows/resultfield.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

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
