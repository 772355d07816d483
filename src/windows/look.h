#pragma once

// The program's look, defined once for every window: the colours of entries,
// results and captions on the white page, the type sizes, the entry and
// result fields built in that look, and the tab chain.

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;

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
