#pragma once

// Building blocks shared by both windows: the type sizes, the white
// background, the plain labels and the picture canvases.

#include <QFont>
#include <QString>

class QColor;
class QLabel;
class QPixmap;
class QRect;
class QWidget;

namespace gui {

class Canvas;

// The system font at a size given in points of 1/72 inch on a 72-pixel inch
// (the unit the layouts were drawn in), so n points is n pixels: each text
// stays inside the box drawn for it on any screen.
QFont systemFont(int size, bool bold = false);

// Paints the widget's background white.
void setOpaqueWhite(QWidget *widget);

// A one-colour 10-point label on white that the user cannot select from.
QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                  const QColor &colour);

// A picture canvas; the picture goes on before the other settings.
Canvas *makeCanvas(QWidget *parent, const char *name, const QRect &geometry, const QPixmap &picture,
                   const QString &accessibleName = QString());

} // namespace gui
