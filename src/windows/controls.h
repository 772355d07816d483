#pragma once

// Building blocks shared by the windows: the type sizes, the white
// background, and the builders of labels, buttons, date fields and picture
// canvases, each created under its name and found again by it.

#include <QFont>
#include <QObject>
#include <QPalette>
#include <QRect>
#include <QString>

class QColor;
class QLabel;
class QLineEdit;
class QPixmap;
class QPushButton;
class QWidget;

namespace gui {

class Canvas;

// The system font at a size given in points of 1/72 inch on a 72-pixel inch
// (the unit the layouts were drawn in), so n points is n pixels: each text
// stays inside the box drawn for it on any screen.
QFont systemFont(int size, bool bold = false);

// Paints the widget's background white.
void setOpaqueWhite(QWidget *widget);

// Sets one colour of the widget's palette for the active, inactive and
// disabled states alike.
void setColourInAllStates(QWidget *widget, QPalette::ColorRole role, const QColor &colour);

// Names a new control and puts it in its place.
template<typename Control>
Control *addNamed(Control *control, const char *name, const QRect &geometry)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

// The control of this name and kind in the window, or null.
template<typename Control>
Control *findControl(const QObject *window, const char *name)
{
    return window->findChild<Control *>(QLatin1String(name));
}

// A one-colour 10-point label on white that the user cannot select from.
QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text, const QColor &colour);

// A push button that Enter presses while it has the focus.
QPushButton *makeButton(QWidget *parent, const char *name, const QRect &geometry, const QString &caption,
                        const QFont &font, const QString &accessibleName);

// A date entry field that takes up to the given number of digits.
QLineEdit *makeEntryField(QWidget *parent, const char *name, const QRect &geometry, int digits, const QFont &font,
                          const QColor &colour, const QString &accessibleName);

// A read-only result field.
QLineEdit *makeResultField(QWidget *parent, const char *name, const QRect &geometry, const QFont &font,
                           const QColor &colour, const QString &accessibleName);

// A picture canvas; the picture goes on before the other settings.
Canvas *makeCanvas(QWidget *parent, const char *name, const QRect &geometry, const QPixmap &picture,
                   const QString &accessibleName = QString());

} // namespace gui
