#include "windows/localedate.h"

namespace gui {

age::DateOrder shortDateOrder(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return age::DateOrder::YearMonthDay;
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype day = format.indexOf(QLatin1Char('d'));
    const qsizetype month = format.indexOf(QLatin1Char('M'));
    const qsizetype year = format.indexOf(QLatin1Char('y'));
    if (day < 0 || month < 0 || year < 0)
        return age::DateOrder::YearMonthDay;
    if (day < month && month < year)
        return age::DateOrder::DayMonthYear;
    if (month < day && day < year)
        return age::DateOrder::MonthDayYear;
    // Year first, or an order no common format has, which reads as year
    // first: a date with its year in the middle is never taken.
    return age::DateOrder::YearMonthDay;
}

std::optional<age::DateEntry> readWholeDate(const QString &text, const QLocale &locale)
{
    return age::readWholeDate(text.toStdString(), shortDateOrder(locale));
}

} // namespace gui
