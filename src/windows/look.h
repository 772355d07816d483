#pragma once

// The program's look, defined once for every window: the white page, the
// type, the colours of entries, results and captions, and the controls built
// in that look (labels, buttons, entry and result fields, picture canvases),
// each created under its name (named.h); and the tab chain.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPalette>
#include <QRect>
#include <QString>

class QKeyEvent;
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

namespace gui::look {

// Entries are brown, results black, captions and the help text maroon.
inline const QColor kEntryText{0x80, 0x3F, 0x02};
inline const QColor kResultText{0x00, 0x00, 0x00};
inline const QColor kCaptionColour{0x80, 0x00, 0x00};
inline const QColor kCreditColour{0x80, 0x00, 0x02};
inline const QColor kCopyrightColour{0xB3, 0xB3, 0xB3};

// The type: 14-point bold fields, 12-point buttons, an 18-point bold "?" and
// 10-point labels.
QFont fieldFont();
QFont buttonFont();
QFont helpFont();
QFont labelFont();

// The calculator's columns: the left edges of its year, month and day fields.
// A two-digit field under the year (weeks, say) is centred at kNarrowYearX.
inline constexpr int kYearX = 223;
inline constexpr int kNarrowYearX = 230;
inline constexpr int kMonthX = 315;
inline constexpr int kDayX = 402;

// A maroon caption in bold type of the given size.
QLabel *makeCaption(QWidget *parent, const char *name, const QRect &geometry, const QString &text, int size,
                    Qt::Alignment alignment);

// A row's caption, ending just left of the row's first field.
QLabel *makeRowCaption(QWidget *parent, const char *name, int fieldTop, const QString &text);

// A column's heading, centred over the column.
QLabel *makeHeading(QWidget *parent, const char *name, int columnX, int columnWidth, int top, const QString &text);

// A date entry field that takes up to the given number of digits.
QLineEdit *makeEntry(QWidget *parent, const char *name, const QRect &geometry, int digits,
                     const QString &accessibleName);

// A read-only result field.
QLineEdit *makeResult(QWidget *parent, const char *name, const QRect &geometry, const QString &accessibleName);

// Tab moves through the widgets in this order.
void chainTabs(const QList<QWidget *> &order);

// Whether a key press carries no modifier but the keypad's.
bool isPlainKey(const QKeyEvent *event);

// The tool windows follow the tester's type size: a system font larger than
// the toolkit's default of 9 points enlarges every text, field and button of
// theirs in proportion. The calculator keeps its drawn sizes.
double toolTextScale();

// The type of the tool windows: the size given in the calculator's pixels,
// scaled by toolTextScale().
QFont toolFont(int size, bool bold = false);

// A length of the tool windows, scaled like their type.
int toolLength(int pixels);

} // namespace gui::look
