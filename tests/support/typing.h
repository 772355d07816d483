#pragma once

// Typing into a window's date fields as a user would, for the GUI tests.

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>

namespace typing {

// Replaces a field's text by typing: select all, Backspace, then the keys.
inline void type(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// Types a date written "year/month/day" into its three fields; a part left
// empty empties its field.
inline void typeDate(const QString &date, QLineEdit *year, QLineEdit *month, QLineEdit *day)
{
    const QStringList parts = date.split(QLatin1Char('/'));
    type(year, parts.value(0));
    type(month, parts.value(1));
    type(day, parts.value(2));
}

} // namespace typing
