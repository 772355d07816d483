#include "forms/fields.h"

#include "age/numberreader.h"
#include "forms/dateform.h"

#include <QLineEdit>

namespace forms {

std::int64_t readField(const QLineEdit *field)
{
    return age::readNumber(field->text().toStdString());
}

age::DateEntry readBirth(const DateForm &form)
{
    return {readField(form.DOByFld()), readField(form.DOBmFld()), readField(form.DOBdFld())};
}

age::DateEntry readTest(const DateForm &form)
{
    return {readField(form.DOTyFld()), readField(form.DOTmFld()), readField(form.DOTdFld())};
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
