#include "age/agedetails.h"

#include <algorithm>
#include <array>

namespace age {

namespace {

std::string count(std::int64_t number, const char *singular, const char *plural)
{
    return std::to_string(number) + ' ' + (number == 1 ? singular : plural);
}

// Floor division, for the negative years of the calendar arithmetic.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

std::string padLeft(const std::string &text, std::size_t width)
{
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

std::string padRight(const std::string &text, std::size_t width)
{
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

} // namespace

std::int64_t daysSinceEpoch(const DateEntry &date)
{
    // Counted in 400-year eras from 1 March of year 0, so that the leap day
    // falls at the end of each counted year.
    const std::int64_t year = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = floorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::int64_t daysBetween(const DateEntry &from, const DateEntry &to)
{
    return daysSinceEpoch(to) - daysSinceEpoch(from);
}

AgeDetails ageDetails(const Subtraction &worked)
{
    AgeDetails details;
    details.worked = worked;
    details.totalMonths = worked.age.years * 12 + worked.age.months;
    details.remainingDays = worked.age.days;
    details.exactDays = daysBetween(worked.birth, worked.test);
    // days / 365.25 = days * 400 / 1461, rounded half up on whole numbers.
    details.decimalYearsHundredths = floorDiv(details.exactDays * 800 + 1461, 2922);
    return details;
}

std::string describeHundredths(std::int64_t hundredths)
{
    const std::string sign = hundredths < 0 ? "-" : "";
    const std::int64_t magnitude = hundredths < 0 ? -hundredths : hundredths;
    const std::int64_t fraction = magnitude % 100;
    return sign + std::to_string(magnitude / 100) + '.' + (fraction < 10 ? "0" : "") + std::to_string(fraction);
}

std::string monthRoundingName(MonthRounding rule)
{
    switch (rule) {
    case MonthRounding::None: return "none";
    case MonthRounding::From15Days: return "to the nearest month: 15 days or more round up";
    case MonthRounding::From16Days: return "to the nearest month: 16 days or more round up";
    }
    return "none";
}

std::optional<RoundedAge> roundToMonth(const Age &age, MonthRounding rule)
{
    if (rule == MonthRounding::None)
        return std::nullopt;
    const std::int64_t threshold = rule == MonthRounding::From15Days ? 15 : 16;
    const std::int64_t months = age.years * 12 + age.months + (age.days >= threshold ? 1 : 0);
    return RoundedAge{months / 12, months % 12};
}

std::string describeRoundedAge(const RoundedAge &age)
{
    return count(age.years, "year", "years") + ", " + count(age.months, "month", "months");
}

std::vector<std::string> borrowSteps(const Subtraction &worked)
{
    std::vector<std::string> steps;
    if (worked.daysBorrowed) {
        steps.push_back("Day column: " + std::to_string(worked.test.day) + " + " + std::to_string(kBorrowedDays) + " = "
                        + std::to_string(worked.borrowedTest.day) + ", borrowed from month "
                        + std::to_string(worked.test.month) + " of the date of testing, which becomes "
                        + std::to_string(worked.test.month - 1) + ".");
    } else {
        steps.emplace_back("Day column: no borrow.");
    }
    if (worked.monthsBorrowed) {
        const std::int64_t monthBefore = worked.borrowedTest.month - kBorrowedMonths;
        steps.push_back("Month column: " + std::to_string(monthBefore) + " + " + std::to_string(kBorrowedMonths) + " = "
                        + std::to_string(worked.borrowedTest.month) + ", borrowed from year "
                        + std::to_string(worked.test.year) + " of the date of testing, which becomes "
                        + std::to_string(worked.borrowedTest.year) + ".");
    } else {
        steps.emplace_back("Month column: no borrow.");
    }
    return steps;
}

std::string ageGrid(const Subtraction &worked)
{
    using Row = std::array<std::string, 4>;
    const auto dateRow = [](const char *caption, const DateEntry &date) {
        return Row{caption, std::to_string(date.year), std::to_string(date.month), std::to_string(date.day)};
    };
    std::vector<Row> rows{Row{"", "Year", "Month", "Day"}, dateRow("Date of testing", worked.test)};
    if (worked.daysBorrowed || worked.monthsBorrowed)
        rows.push_back(dateRow("After borrowing", worked.borrowedTest));
    rows.push_back(dateRow("Date of birth", worked.birth));
    rows.push_back(Row{"Age", std::to_string(worked.age.years), std::to_string(worked.age.months),
                       std::to_string(worked.age.days)});

    std::array<std::size_t, 4> widths{};
    for (const Row &row : rows)
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], row[column].size());

    std::string text;
    for (const Row &row : rows) {
        std::string line = padRight(row[0], widths[0]);
        for (std::size_t column = 1; column < row.size(); ++column)
            line += "  " + padLeft(row[column], std::max<std::size_t>(widths[column], 5));
        text += line + '\n';
    }
    return text;
}

std::string ageDetailsReport(const AgeDetails &details, MonthRounding rule)
{
    std::string text = ageGrid(details.worked) + '\n';
    for (const std::string &step : borrowSteps(details.worked))
        text += step + '\n';
    text += '\n';
    const auto line = [&text](const std::string &caption, const std::string &value) {
        text += caption + ": " + value + '\n';
    };
    line("Age", describeAge(details.worked.age));
    line("Total months and days",
         count(details.totalMonths, "month", "months") + ", " + count(details.remainingDays, "day", "days"));
    line("Exact days", count(details.exactDays, "day", "days"));
    line("Decimal years", describeHundredths(details.decimalYearsHundredths));
    if (const std::optional<RoundedAge> rounded = roundToMonth(details.worked.age, rule)) {
        line("Rounded age (" + monthRoundingName(rule) + ")", describeRoundedAge(*rounded));
        line("Note", kMonthRoundingNote);
    } else {
        line("Rounding", monthRoundingName(rule));
    }
    return text;
}

} // namespace age
