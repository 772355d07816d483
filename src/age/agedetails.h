#pragma once

// The age in the other forms that record forms and norm tables ask for: the
// worked subtraction with its borrows, total months, the exact day count,
// decimal years and the age rounded to a month by a publisher's rule. Every
// figure starts from the rule's own steps (workAge), never from a second copy
// of the rule. Plain C++ like the rule.

#include "age/agerule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace age {

// Days from 1 January 1970 to a date of the Gregorian calendar (negative
// before it), for any year a field can hold.
std::int64_t daysSinceEpoch(const DateEntry &date);

// The real number of calendar days from one date to another (negative when
// `to` comes first).
std::int64_t daysBetween(const DateEntry &from, const DateEntry &to);

struct AgeDetails
{
    Subtraction worked;
    // The age as months and days: 10 years 9 months 14 days is 129 months
    // 14 days.
    std::int64_t totalMonths = 0;
    std::int64_t remainingDays = 0;
    // The calendar days from the date of birth to the date of testing.
    std::int64_t exactDays = 0;
    // exactDays / 365.25 in hundredths, rounded to the nearest hundredth.
    // The division is done exactly on whole numbers (exactDays * 400 / 1461);
    // since 1461 is odd, the quotient never ends in exactly half a hundredth,
    // so no tie-breaking rule is needed and no floating-point error can tip a
    // figure such as x.xx5 either way.
    std::int64_t decimalYearsHundredths = 0;
};

// The figures for a worked subtraction that the rule accepted.
AgeDetails ageDetails(const Subtraction &worked);

// Hundredths as a decimal with two places: 1079 gives "10.79", 5 gives "0.05".
std::string describeHundredths(std::int64_t hundredths, const Words &words = englishWords());

// Rounding the days of an age to a whole month, as some publishers' norm
// tables ask. Off by default.
enum class MonthRounding { None, From15Days, From16Days };

// The rule's name as the user reads it: "none", "to the nearest month: 15
// days or more round up", "to the nearest month: 16 days or more round up".
std::string monthRoundingName(MonthRounding rule, const Words &words = englishWords());

// The note that goes with a rounded age: publishers round differently.
std::string monthRoundingNote(const Words &words = englishWords());

struct RoundedAge
{
    std::int64_t years = 0;
    std::int64_t months = 0;
    friend bool operator==(const RoundedAge &, const RoundedAge &) = default;
};

// The age in years and whole months under a rule: days at or above the
// rule's threshold add a month (12 months carry into a year), fewer are
// dropped. None under MonthRounding::None. An extra figure, never a
// replacement for the exact age.
std::optional<RoundedAge> roundToMonth(const Age &age, MonthRounding rule);

// "10 years, 9 months"
std::string describeRoundedAge(const RoundedAge &age, const Words &words = englishWords());

// The borrows in words, one line per column, day column first: which column
// got "+ 30" or "+ 12", where it came from and what that became; or that the
// column needed none.
std::vector<std::string> borrowSteps(const Subtraction &worked, const Words &words = englishWords());

// The grid as on a record form, with the columns Year, Month and Day, and a
// row of the date of testing after its borrows when there were any. Each line
// ends in a newline; the columns are aligned for a monospaced font:
//                     Year  Month    Day
//   Date of testing   2026     12     13
//   After borrowing   2026     11     43
//   Date of birth     2016      2     29
//   Age                 10      9     14
std::string ageGrid(const Subtraction &worked, const Words &words = englishWords());

// Everything for Copy Results: the grid, the borrow steps, and every figure,
// then "Rounding: none", or the rounded age named by its rule and the note.
std::string ageDetailsReport(const AgeDetails &details, MonthRounding rule, const Words &words = englishWords());

} // namespace age
