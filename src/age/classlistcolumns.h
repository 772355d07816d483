#pragma once

// The columns a class list's rows gain: one list, in order, with the kind of
// value each holds. The command line's CSV, the window's table and the page
// all lay their result columns out from it, so that a figure is always under
// its own header. Plain C++ like the rule.

#include "age/words.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace age {

enum class ResultKind {
    // An integer such as 10 (years) or 3940 (exact days).
    WholeNumber,
    // Hundredths written with the language's decimal separator: 10.79.
    Decimal,
    // Words: the notes and the refusal.
    Text,
};

enum class ResultField {
    Years,
    Months,
    Days,
    TotalMonths,
    RemainingDays,
    ExactDays,
    DecimalYears,
    CorrectedYears,
    CorrectedMonths,
    CorrectedDays,
    Notes,
    Error,
};

struct ResultColumn
{
    ResultField field;
    // The English header, looked up in the catalogs (context "ClassList").
    const char *name;
    ResultKind kind;
};

inline constexpr std::array<ResultColumn, 12> kResultColumns = {{
    {ResultField::Years, TEMPELLO_TEXT("ClassList", "Years"), ResultKind::WholeNumber},
    {ResultField::Months, TEMPELLO_TEXT("ClassList", "Months"), ResultKind::WholeNumber},
    {ResultField::Days, TEMPELLO_TEXT("ClassList", "Days"), ResultKind::WholeNumber},
    {ResultField::TotalMonths, TEMPELLO_TEXT("ClassList", "Total months"), ResultKind::WholeNumber},
    {ResultField::RemainingDays, TEMPELLO_TEXT("ClassList", "Remaining days"), ResultKind::WholeNumber},
    {ResultField::ExactDays, TEMPELLO_TEXT("ClassList", "Exact days"), ResultKind::WholeNumber},
    {ResultField::DecimalYears, TEMPELLO_TEXT("ClassList", "Decimal years"), ResultKind::Decimal},
    {ResultField::CorrectedYears, TEMPELLO_TEXT("ClassList", "Corrected years"), ResultKind::WholeNumber},
    {ResultField::CorrectedMonths, TEMPELLO_TEXT("ClassList", "Corrected months"), ResultKind::WholeNumber},
    {ResultField::CorrectedDays, TEMPELLO_TEXT("ClassList", "Corrected days"), ResultKind::WholeNumber},
    {ResultField::Notes, TEMPELLO_TEXT("ClassList", "Notes"), ResultKind::Text},
    {ResultField::Error, TEMPELLO_TEXT("ClassList", "Error"), ResultKind::Text},
}};

// What one row comes to. A computed row has every figure of its age, and the
// corrected age when a gestational age or a due date gave one; a refused row
// has none, only its refusal; a blank row (every cell empty) has nothing.
// The notes say what was unusual about the row either way.
struct ClassListResult
{
    enum class Outcome { Blank, Computed, Refused };
    Outcome outcome = Outcome::Blank;

    std::int64_t years = 0;
    std::int64_t months = 0;
    std::int64_t days = 0;
    std::int64_t totalMonths = 0;
    std::int64_t remainingDays = 0;
    std::int64_t exactDays = 0;
    std::int64_t decimalYearsHundredths = 0;
    bool corrected = false;
    std::int64_t correctedYears = 0;
    std::int64_t correctedMonths = 0;
    std::int64_t correctedDays = 0;

    std::string notes;
    std::string error;

    bool refused() const { return outcome == Outcome::Refused; }
    bool blank() const { return outcome == Outcome::Blank; }
};

// One result cell, typed: a number (empty when the row has none for this
// column) or a text.
struct ResultCell
{
    ResultKind kind = ResultKind::Text;
    bool empty = true;
    // The whole number, or the hundredths of a decimal.
    std::int64_t number = 0;
    std::string_view text;
};

// Inline: the CSV writer asks for every cell of every row.
inline ResultCell resultCell(const ClassListResult &result, std::size_t column)
{
    const ResultColumn &info = kResultColumns[column];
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

// A number cell as written: "10", "10.79" (with the given separator);
// nothing for an empty cell. At most 24 bytes go to out; returns how many.
inline std::size_t writeNumberCell(const ResultCell &cell, char decimalSeparator, char *out)
{
    if (cell.empty || cell.kind == ResultKind::Text)
        return 0;
    // Most figures are a few digits: those are written at once.
    const auto small = [](std::int64_t value, char *to) -> char * {
        if (value < 10) {
            *to++ = char('0' + value);
        } else if (value < 100) {
            *to++ = char('0' + value / 10);
            *to++ = char('0' + value % 10);
        } else {
            to = std::to_chars(to, to + 20, value).ptr;
        }
        return to;
    };
    const std::int64_t magnitude = cell.number < 0 ? -cell.number : cell.number;
    char *end = out;
    if (cell.number < 0)
        *end++ = '-';
    if (cell.kind == ResultKind::WholeNumber)
        return std::size_t(small(magnitude, end) - out);
    // Hundredths: "10.79", "0.05", "-1.50".
    end = small(magnitude / 100, end);
    *end++ = decimalSeparator;
    *end++ = char('0' + magnitude % 100 / 10);
    *end++ = char('0' + magnitude % 10);
    return std::size_t(end - out);
}

// The cell as text, in the language of words (its decimal separator).
std::string resultText(const ClassListResult &result, std::size_t column, const Words &words = englishWords());

// The result columns' headers in the language of words. One the list already
// has among its own headers (its own "Notes") is named apart: "Notes
// (Tempello)".
std::array<std::string, kResultColumns.size()> resultHeaders(const Words &words, const std::string_view *listHeaders,
                                                             std::size_t listHeaderCount);

} // namespace age
