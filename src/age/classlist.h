#pragma once

// A class list: many children at once, one row each, by the same rule and the
// same corrected-age command as the calculator, with the same refusals. Plain
// C++ like the rule, so that every front end (the command line, the desktop
// window, the page) gives the same row the same result.

#include "age/datetext.h"
#include "age/words.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace age {

// Where a list keeps what a row needs, as indexes of its columns.
struct ClassListColumns
{
    std::size_t birth = 0;
    // None when one date of testing is given for the whole list.
    std::optional<std::size_t> test;
    std::optional<std::size_t> gestationalAge;
    std::optional<std::size_t> dueDate;
};

// The columns found by their header names ("date of birth", "birth", "DOB";
// "date of testing", "test date"; "gestational age"; "due date"; and the
// same in Spanish, French and German: "fecha de nacimiento", "date de
// passation", "Geburtsdatum"...), ignoring case and blanks around; the first
// match of each counts. With
// testDateForAll, no column of testing dates is needed (and one that is there
// is not used). A message saying which column is missing when none matches.
std::variant<ClassListColumns, std::string>
findClassListColumns(const std::vector<std::string> &headers, bool testDateForAll, const Words &words = englishWords());

// What one row holds, as typed. The gestational age is "34+2" (weeks and
// days) or "34" (whole weeks); empty texts mean not given.
struct ClassListRow
{
    std::string birth;
    std::string test;
    std::string gestationalAge;
    std::string dueDate;
};

// The names of the result columns, in the order of ClassListResult::columns,
// and of the column of refusals after them.
std::vector<std::string> classListResultHeaders(const Words &words = englishWords());
std::string classListErrorHeader(const Words &words = englishWords());

struct ClassListResult
{
    // One text per result header; the corrected age and the notes are empty
    // for a row without a gestational age or due date. All empty for a
    // refused row.
    std::vector<std::string> columns;
    // The refusal, worded as the calculator words it; empty when computed.
    std::string error;

    bool refused() const { return !error.empty(); }
};

// The same row as views of texts kept elsewhere (a reader's own record).
struct ClassListRowView
{
    std::string_view birth;
    std::string_view test;
    std::string_view gestationalAge;
    std::string_view dueDate;
};

// The row by the rule: dates year first ("2016-02-29", "2016/2/29") or, with
// an order, in that order ("29.02.2016" for DayMonthYear); never guessed. An
// empty date is refused as the calculator refuses empty fields.
// Refusals, notes and decimal years in the language of `words`.
ClassListResult computeClassListRow(std::int64_t currentYear, const ClassListRow &row, std::optional<DateOrder> order,
                                    const Words &words = englishWords());

// The same into a result kept from row to row, whose texts keep their room:
// a list of many rows is worked without asking for memory for each.
void computeClassListRow(std::int64_t currentYear, const ClassListRowView &row, std::optional<DateOrder> order,
                         ClassListResult &result, const Words &words = englishWords());

// Whether a text reads as a date in the given order (or year first), the
// checks of the rule aside: for a date of testing given for the whole list.
bool readsAsClassListDate(std::string_view text, std::optional<DateOrder> order);

} // namespace age
