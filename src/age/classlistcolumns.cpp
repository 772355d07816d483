#include "age/classlistcolumns.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace age {

namespace {

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

std::string_view trimmedAscii(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool sameHeader(std::string_view a, std::string_view b)
{
    a = trimmedAscii(a);
    b = trimmedAscii(b);
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

} // namespace

ResultCell resultCell(const ClassListResult &result, std::size_t column)
{
    const ResultColumn &info = kResultColumns.at(column);
    ResultCell cell;
    cell.kind = info.kind;
    const bool computed = result.outcome == ClassListResult::Outcome::Computed;
    const auto number = [&](bool present, std::int64_t value) {
        cell.empty = !present;
        cell.number = value;
    };
    switch (info.field) {
    case ResultField::Years: number(computed, result.years); break;
    case ResultField::Months: number(computed, result.months); break;
    case ResultField::Days: number(computed, result.days); break;
    case ResultField::TotalMonths: number(computed, result.totalMonths); break;
    case ResultField::RemainingDays: number(computed, result.remainingDays); break;
    case ResultField::ExactDays: number(computed, result.exactDays); break;
    case ResultField::DecimalYears: number(computed, result.decimalYearsHundredths); break;
    case ResultField::CorrectedYears: number(computed && result.corrected, result.correctedYears); break;
    case ResultField::CorrectedMonths: number(computed && result.corrected, result.correctedMonths); break;
    case ResultField::CorrectedDays: number(computed && result.corrected, result.correctedDays); break;
    case ResultField::Notes:
        cell.text = result.notes;
        cell.empty = cell.text.empty();
        break;
    case ResultField::Error:
        cell.text = result.error;
        cell.empty = cell.text.empty();
        break;
    }
    return cell;
}

std::size_t writeNumberCell(const ResultCell &cell, char decimalSeparator, char *out)
{
    if (cell.empty || cell.kind == ResultKind::Text)
        return 0;
    char *end = out;
    if (cell.kind == ResultKind::WholeNumber)
        return std::size_t(std::to_chars(out, out + 24, cell.number).ptr - out);
    // Hundredths: "10.79", "0.05", "-1.50".
    const std::int64_t magnitude = cell.number < 0 ? -cell.number : cell.number;
    if (cell.number < 0)
        *end++ = '-';
    end = std::to_chars(end, out + 20, magnitude / 100).ptr;
    *end++ = decimalSeparator;
    *end++ = char('0' + magnitude % 100 / 10);
    *end++ = char('0' + magnitude % 10);
    return std::size_t(end - out);
}

std::string resultText(const ClassListResult &result, std::size_t column, const Words &words)
{
    const ResultCell cell = resultCell(result, column);
    if (cell.kind == ResultKind::Text)
        return std::string(cell.text);
    char digits[24];
    return std::string(digits, writeNumberCell(cell, words.decimalSeparator(), digits));
}

std::array<std::string, kResultColumns.size()> resultHeaders(const Words &words, const std::string_view *listHeaders,
                                                             std::size_t listHeaderCount)
{
    std::array<std::string, kResultColumns.size()> headers;
    for (std::size_t i = 0; i < kResultColumns.size(); ++i) {
        headers[i] = words.text("ClassList", kResultColumns[i].name);
        const bool taken = std::any_of(listHeaders, listHeaders + listHeaderCount,
                                       [&](std::string_view own) { return sameHeader(own, headers[i]); });
        if (taken)
            headers[i] = fill(words.text("ClassList", TEMPELLO_TEXT("ClassList", "%1 (Tempello)")), {headers[i]});
    }
    return headers;
}

} // namespace age
