#include "support/typing.h"

#include <QLineEdit>
#include <QStringList>
#include <QTest>

namespace typing {

void type(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

void typeDate(const QString &date, QLineEdit *year, QLineEdit *month, QLineEdit *day)
{
    const QStringList parts = date.split(QLatin1Char('/'));
    type(year, parts.value(0));
    type(month, parts.value(1));
    type(day, parts.value(2));
}

QString dateIn(const QLineEdit *year, const QLineEdit *month, const QLineEdit *day)
{
    return year->text() + QLatin1Char('/') + month->text() + QLatin1Char('/') + day->text();
}

} // namespace typing
