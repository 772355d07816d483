#include "forms/fields.h"

#include "age/numberreader.h"

#include <QLineEdit>

namespace forms {

std::string textIn(const QLineEdit *field)
{
    return field->text().toStdString();
}

std::int64_t numberIn(const QLineEdit *field)
{
    return age::readNumber(textIn(field));
}

void writeNumber(QLineEdit *field, std::int64_t number)
{
    field->setText(QString::number(number));
}

void writeDate(const age::DateEntry &date, QLineEdit *year, QLineEdit *month, QLineEdit *day)
{
    writeNumber(year, date.year);
    writeNumber(month, date.month);
    writeNumber(day, date.day);
}

void writeAge(const age::Age &age, QLineEdit *years, QLineEdit *months, QLineEdit *days)
{
    writeNumber(years, age.years);
    writeNumber(months, age.months);
    writeNumber(days, age.days);
}

} // namespace forms
