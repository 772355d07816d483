/*
 * Works out the extra figures and the text report for an age that column subtraction has already
 * produced: total months, the exact count of days between the two dates, decimal years, and an
 * optional rounding to whole months. ageDetails turns a Subtraction into AgeDetails, and
 * ageDetailsReport then builds the report in a fixed order: the grid from ageGrid, the steps from
 * borrowSteps, then one line per figure. Every caption goes through Words, so the text can be
 * translated. Column padding counts UTF-8 characters, not bytes. The functions are free and keep
 * no state between calls.
 */
#include "age/agedetails.h"

#include <algorithm>
#include <array>

namespace age {

namespace {

// Floor division, for the negative years of the calendar arithmetic.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    // Plain division truncates toward zero, so one is taken off when there is a remainder and the
    // signs differ: floorDiv(-1, 400) is -1, not 0, while floorDiv(7, 2) stays 3.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// The columns a text takes in a monospaced font: its characters, not its
// bytes, so that "Âge" lines up as well as "Age".
std::size_t columnsOf(const std::string &text)
{
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), which gives one per
    // character: "Âge" is four bytes but three columns.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

std::string padLeft(const std::string &text, std::size_t width)
{
    // A text already as wide as the width, or wider, comes back unchanged; nothing is cut.
    return std::string(width > columnsOf(text) ? width - columnsOf(text) : 0, ' ') + text;
}

std::string padRight(const std::string &text, std::size_t width)
{
    return text + std::string(width > columnsOf(text) ? width - columnsOf(text) : 0, ' ');
}

} // namespace

// A day number for any proleptic Gregorian date. Tracing 1970-01-01: year 1969, era 4, yearOfEra
// 369, monthFromMarch 10, dayOfYear 306, dayOfEra 135080, and 4 * 146097 + 135080 - 719468 gives
// 0. The fields are not range-checked here.
std::int64_t daysSinceEpoch(const DateEntry &date)
{
    // Counted in 400-year eras from 1 March of year 0, so that the leap day
    // falls at the end of each counted year.
    const std::int64_t year = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = floorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
    // Counts the days before the month, from March: (153 * m + 2) / 5 is 0 for March, 31 for April
    // (m = 1) and 337 for February (m = 11).
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    // Adds a leap day every fourth year and drops one every hundredth. The 400-year rule comes
    // from the era count, since each era holds 146097 days.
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
    // For example, 7 years and 3 months gives 87; the days stay apart in remainingDays.
    details.totalMonths = worked.age.years * 12 + worked.age.months;
    details.remainingDays = worked.age.days;
    // Taken from the two day numbers rather than from the borrowed columns, so it does not depend
    // on how the subtraction borrowed.
    details.exactDays = daysBetween(worked.birth, worked.test);
    // days / 365.25 = days * 400 / 1461, rounded half up on whole numbers.
    details.decimalYearsHundredths = floorDiv(details.exactDays * 800 + 1461, 2922);
    return details;
}

std::string describeHundredths(std::int64_t hundredths, const Words &words)
{
    // The sign is taken off and the fraction padded to two digits: -1005 becomes "-10", the
    // separator, then "05".
    const std::string sign = hundredths < 0 ? "-" : "";
    const std::int64_t magnitude = hundredths < 0 ? -hundredths : hundredths;
    const std::int64_t fraction = magnitude % 100;
    return sign + std::to_string(magnitude / 100) + words.decimalSeparator() + (fraction < 10 ? "0" : "")
           + std::to_string(fraction);
}

std::string monthRoundingName(MonthRounding rule, const Words &words)
{
    switch (rule) {
    // None, and any value outside the listed cases, falls through to the "none" text below.
    case MonthRounding::None: break;
    case MonthRounding::From15Days:
        return words.text("Rounding", TEMPELLO_TEXT("Rounding", "to the nearest month: 15 days or more round up"));
    case MonthRounding::From16Days:
        return words.text("Rounding", TEMPELLO_TEXT("Rounding", "to the nearest month: 16 days or more round up"));
    }
    return words.text("Rounding", TEMPELLO_TEXT("Rounding", "none"));
}

std::optional<RoundedAge> roundToMonth(const Age &age, MonthRounding rule)
{
    if (rule == MonthRounding::None)
        return std::nullopt;
    // With From15Days, 4 years 11 months 15 days gives 48 + 11 + 1 = 60 months, that is 5 years 0
    // months. With From16Days the same age gives 59 months, 4 years 11 months. The days are
    // dropped either way.
    const std::int64_t threshold = rule == MonthRounding::From15Days ? 15 : 16;
    const std::int64_t months = age.years * 12 + age.months + (age.days >= threshold ? 1 : 0);
    return RoundedAge{months / 12, months % 12};
}

std::string monthRoundingNote(const Words &words)
{
    return word(Message{MessageKind::MonthRoundingDiffers, {}, {}}, words);
}

std::string describeRoundedAge(const RoundedAge &age, const Words &words)
{
    return fill(words.text("Age", TEMPELLO_TEXT("Age", "%1, %2")),
                {words.count("Age", TEMPELLO_COUNT("Age", "%n year(s)"), age.years),
                 words.count("Age", TEMPELLO_COUNT("Age", "%n month(s)"), age.months)});
}

std::vector<std::string> borrowSteps(const Subtraction &worked, const Words &words)
{
    const auto number = [](std::int64_t value) { return std::to_string(value); };
    std::vector<std::string> steps;
    if (worked.daysBorrowed) {
        // The day column has been lent kBorrowedDays. The month after the borrow is shown as
        // test.month - 1, worked out from the test month here, not read from borrowedTest.
        steps.push_back(fill(words.text("Borrow", TEMPELLO_TEXT("Borrow", "Day column: %1 + %2 = %3, borrowed from "
                                                                          "month %4 of the date of testing, which "
                                                                          "becomes %5.")),
                             {number(worked.test.day), number(kBorrowedDays), number(worked.borrowedTest.day),
                              number(worked.test.month), number(worked.test.month - 1)}));
    } else {
        steps.push_back(words.text("Borrow", TEMPELLO_TEXT("Borrow", "Day column: no borrow.")));
    }
    if (worked.monthsBorrowed) {
        // Takes the month lent back off to recover the month value left after any day borrow, so
        // the sum reads that value plus kBorrowedMonths equals borrowedTest.month.
        const std::int64_t monthBefore = worked.borrowedTest.month - kBorrowedMonths;
        steps.push_back(fill(words.text("Borrow", TEMPELLO_TEXT("Borrow", "Month column: %1 + %2 = %3, borrowed from "
                                                                          "year %4 of the date of testing, which "
                                                                          "becomes %5.")),
                             {number(monthBefore), number(kBorrowedMonths), number(worked.borrowedTest.month),
                              number(worked.test.year), number(worked.borrowedTest.year)}));
    } else {
        steps.push_back(words.text("Borrow", TEMPELLO_TEXT("Borrow", "Month column: no borrow.")));
    }
    return steps;
}

std::string ageGrid(const Subtraction &worked, const Words &words)
{
    using Row = std::array<std::string, 4>;
    const auto caption = [&words](const char *source) { return words.text("Grid", source); };
    const auto dateRow = [](std::string caption, const DateEntry &date) {
        return Row{std::move(caption), std::to_string(date.year), std::to_string(date.month), std::to_string(date.day)};
    };
    // Rows: a header, the test date, an "after borrowing" row only when some column borrowed, then
    // the birth date and the age.
    std::vector<Row> rows{Row{"", caption(TEMPELLO_TEXT("Grid", "Year")), caption(TEMPELLO_TEXT("Grid", "Month")),
                              caption(TEMPELLO_TEXT("Grid", "Day"))},
                          dateRow(caption(TEMPELLO_TEXT("Grid", "Date of testing")), worked.test)};
    if (worked.daysBorrowed || worked.monthsBorrowed)
        rows.push_back(dateRow(caption(TEMPELLO_TEXT("Grid", "After borrowing")), worked.borrowedTest));
    rows.push_back(dateRow(caption(TEMPELLO_TEXT("Grid", "Date of birth")), worked.birth));
    rows.push_back(Row{caption(TEMPELLO_TEXT("Grid", "Age")), std::to_string(worked.age.years),
                       std::to_string(worked.age.months), std::to_string(worked.age.days)});

    // All widths are measured before any row is written, so that every row lines up in the same
    // columns.
    std::array<std::size_t, 4> widths{};
    for (const Row &row : rows)
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], columnsOf(row[column]));

    std::string text;
    for (const Row &row : rows) {
        std::string line = padRight(row[0], widths[0]);
        for (std::size_t column = 1; column < row.size(); ++column)
            line += "  " + padLeft(row[column], std::max<std::size_t>(widths[column], 5));
        text += line + '\n';
    }
    return text;
}

std::string ageDetailsReport(const AgeDetails &details, MonthRounding rule, const Words &words)
{
    // Layout: the grid, a blank line, the borrow steps, another blank line, then the figure lines.
    // Each line ends with a newline.
    std::string text = ageGrid(details.worked, words) + '\n';
    for (const std::string &step : borrowSteps(details.worked, words))
        text += step + '\n';
    text += '\n';
    // Appends to text through a reference. Each caption is looked up in the "Report" context
    // before its values are filled in.
    const auto line = [&text, &words](const char *caption, std::initializer_list<std::string_view> values) {
        text += fill(words.text("Report", caption), values) + '\n';
    };
    const std::string days = words.count("Age", TEMPELLO_COUNT("Age", "%n day(s)"), details.remainingDays);
    line(TEMPELLO_TEXT("Report", "Age: %1"), {describeAge(details.worked.age, words)});
    line(TEMPELLO_TEXT("Report", "Total months and days: %1"),
         {fill(words.text("Age", TEMPELLO_TEXT("Age", "%1, %2")),
               {words.count("Age", TEMPELLO_COUNT("Age", "%n month(s)"), details.totalMonths), days})});
    line(TEMPELLO_TEXT("Report", "Exact days: %1"),
         {words.count("Age", TEMPELLO_COUNT("Age", "%n day(s)"), details.exactDays)});
    line(TEMPELLO_TEXT("Report", "Decimal years: %1"), {describeHundredths(details.decimalYearsHundredths, words)});
    // With no rounding there is only the "Rounding: none" line. Otherwise the rounded age is
    // followed by the note on how it differs.
    if (const std::optional<RoundedAge> rounded = roundToMonth(details.worked.age, rule)) {
        line(TEMPELLO_TEXT("Report", "Rounded age (%1): %2"),
             {monthRoundingName(rule, words), describeRoundedAge(*rounded, words)});
        line(TEMPELLO_TEXT("Report", "Note: %1"), {monthRoundingNote(words)});
    } else {
        line(TEMPELLO_TEXT("Report", "Rounding: %1"), {monthRoundingName(rule, words)});
    }
    return text;
}

} // namespace age
