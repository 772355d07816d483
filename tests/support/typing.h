#pragma once

// Typing into date forms as a user does, with real key events.

#include <QString>

class QLineEdit;

namespace typing {

// Replaces a field's text by typing: the field takes the focus, its text is
// selected and erased with Backspace, and the new text is typed.
void type(QLineEdit *field, const QString &text);

// Types "year/month/day" into a row's three fields, each replaced as above.
// A part left out ("//", "2024/5/") leaves its field empty.
void typeDate(const QString &date, QLineEdit *year, QLineEdit *month, QLineEdit *day);

// A row's three fields as "year/month/day".
QString dateIn(const QLineEdit *year, const QLineEdit *month, const QLineEdit *day);

} // namespace typing
