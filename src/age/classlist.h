#pragma once

// A class list: many children at once, one row each, by the same rule and the
// same corrected-age command as the calculator, with the same refusals. Plain
// C++ like the rule, so that every front end (the command line, the desktop
// window, the page) gives the same row the same result.

#include "age/classlistcolumns.h"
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

    bool uses(std::size_t column) const
    {
        return column == birth || test == column || gestationalAge == column || dueDate == column;
    }
};

// The user's own say over which column is which, where a name did not match
// or matched the wrong column: for each, none (found by its name), a column's
// index, or kNoColumn (the list has no such column).
struct ClassListColumnChoices
{
    static constexpr std::size_t kNoColumn = std::size_t(-1);
    std::optional<std::size_t> birth;
    std::optional<std::size_t> test;
    std::optional<std::size_t> gestationalAge;
    std::optional<std::size_t> dueDate;
};

// The columns found by their header names ("date of birth", "DOB", "Born";
// "date of testing", "test date"; "gestational age", "SSW", "SA"; "due
// date", "ET", "DPA"; and the other names each country's lists use, as in
// translations/glossary.md), ignoring case, accents' case and blanks around;
// the first match of each counts, unless the user chose otherwise. With
// testDateForAll, no column of testing dates is needed (and one that is there
// is not used). A message saying which column is missing when none matches.
std::variant<ClassListColumns, std::string> findClassListColumns(const std::vector<std::string> &headers,
                                                                 bool testDateForAll,
                                                                 const Words &words = englishWords(),
                                                                 const ClassListColumnChoices &choices = {});

// Whether a header names a gestational age or a due date in words the
// finder does not take ("Weeks of gestation", "EDD"): such a column left
// unused is worth a word to the user.
bool soundsLikeGestation(std::string_view header);

// Whether a cell looks like a gestational age as record forms write it
// ("32+0", "30 SA + 2 j", "34 SSW"): weeks from 20 to 44 with days or a unit.
// A bare number does not: it could be anything.
bool looksLikeGestationalAge(std::string_view text);

// What one row holds, as typed. The gestational age is "34+2" (weeks and
// days), "34" (whole weeks), or either with the units record forms write
// ("30 SA + 2 j", "30+2 SSW", "32 SG", "32 sett. + 3 gg"); without a plus,
// weeks and days each with its unit ("32s3d", "32 semanas e 3 dias"). Empty
// texts mean not given.
struct ClassListRow
{
    std::string birth;
    std::string test;
    std::string gestationalAge;
    std::string dueDate;
};

// The same row as views of texts kept elsewhere (a reader's own record).
struct ClassListRowView
{
    std::string_view birth;
    std::string_view test;
    std::string_view gestationalAge;
    std::string_view dueDate;
};

// How a list's dates are read. A four-digit year first (2016-02-29) is read
// in any case. Otherwise, with an order chosen, dates are read in it; with
// none, a date that fits one order alone (29.02.2016, 2/29/2016) is read in
// it, and one that fits both (03/04/2016) is refused, never guessed. A
// two-digit year (29.02.16) is read in the century that puts the date of
// birth on or before the date of testing and less than 100 years before it
// (the date of testing, within 50 years of this year; a due date, within 50
// years of the birth), and the row's notes say so.
struct ClassListReading
{
    std::int64_t currentYear = 0;
    std::optional<DateOrder> order;
};

// The orders a date's text can be read in, as bits.
enum DateFit : unsigned { kFitsYearFirst = 1, kFitsDayFirst = 2, kFitsMonthFirst = 4 };
unsigned classListDateFits(std::string_view text);

// What a row's dates tell of the order the list is written in.
struct ClassListOrderEvidence
{
    // A date that reads day-month-year alone, and one that reads
    // month-day-year alone: their texts and the English names of their
    // columns (context "ClassList"); empty when none.
    std::string_view dayFirstOnly;
    const char *dayFirstColumn = nullptr;
    std::string_view monthFirstOnly;
    const char *monthFirstColumn = nullptr;
    // A date that fits both orders was read in the order chosen.
    bool readEitherWay = false;
};

// The row by the rule. Refusals, notes and decimal years in the language of
// `words`. A row whose dates and gestation are all empty is blank: nothing
// computed, nothing refused.
ClassListResult computeClassListRow(const ClassListReading &reading, const ClassListRow &row,
                                    const Words &words = englishWords());

// The same into a result kept from row to row, whose texts keep their room:
// a list of many rows is worked without asking for memory for each. What the
// dates tell of the list's order goes to evidence when given.
void computeClassListRow(const ClassListReading &reading, const ClassListRowView &row, ClassListResult &result,
                         const Words &words = englishWords(), ClassListOrderEvidence *evidence = nullptr);

// A date of testing for the whole list, as typed: the date, or the refusal
// (its date checked as the rule checks a date of testing).
std::variant<DateEntry, std::string> readClassListTestDate(std::string_view text, const ClassListReading &reading,
                                                           const Words &words = englishWords());

// An order's name as a refusal words it: "day-month-year"...
std::string dateOrderName(DateOrder order, const Words &words = englishWords());

} // namespace age
