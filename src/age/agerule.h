#pragma once

// The age rule of standardized tests: when the day of testing is smaller than
// the day of birth, a fixed 30 days is borrowed from the month; when the month
// is then smaller than the month of birth, 12 months are borrowed from the year.
// Plain C++ so that it can be tested and fuzzed without a GUI.

#include "age/dateentry.h"
#include "age/message.h"
#include "age/words.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

namespace age {

// The six entry fields, named after the window's controls.
enum class Field { DOBy, DOBm, DOBd, DOTy, DOTm, DOTd };

struct Age
{
    std::int64_t years = 0;
    std::int64_t months = 0;
    std::int64_t days = 0;
    friend bool operator==(const Age &, const Age &) = default;
};

// "1 year, 2 months, 3 days"
std::string describeAge(const Age &age, const Words &words = englishWords());

// The first check that failed: the message to show and the field to focus.
struct Failure
{
    Message message;
    Field field;
    friend bool operator==(const Failure &, const Failure &) = default;
};

using Outcome = std::variant<Age, Failure>;

// Days in a month of the Gregorian calendar (0 for a month outside 1 to 12).
std::int64_t monthLength(std::int64_t year, std::int64_t month);

// What each borrow adds: 30 days to the day column, 12 months to the month
// column.
constexpr std::int64_t kBorrowedDays = 30;
constexpr std::int64_t kBorrowedMonths = 12;

// The age worked out as on a record form: the date of testing above, the date
// of birth below, the age underneath, and the borrows between.
struct Subtraction
{
    DateEntry test;
    DateEntry birth;
    // The day column: kBorrowedDays added to the test day, taken from the test
    // month, which then counts one less.
    bool daysBorrowed = false;
    // The month column: kBorrowedMonths added to the test month (after any
    // day borrow), taken from the test year, which then counts one less.
    bool monthsBorrowed = false;
    // The date of testing after the borrows: the row the date of birth is
    // taken from, column by column. Without borrows it equals test.
    DateEntry borrowedTest;
    Age age;
};

using WorkedOutcome = std::variant<Subtraction, Failure>;

// Runs the checks and the borrowing arithmetic, and returns every step. This
// is the one place the rule borrows; computeAge returns its age. Fields are read through
// fieldValue only when their check is reached, in the order birth year, month,
// day, then test year, month, day, so a failure leaves later fields unread.
WorkedOutcome workAge(std::int64_t currentYear, const std::function<std::int64_t(Field)> &fieldValue);

// The same checks and arithmetic, returning the age alone.
Outcome computeAge(std::int64_t currentYear, const std::function<std::int64_t(Field)> &fieldValue);

// The number that a field holds when the birth and test dates are these.
std::int64_t valueOf(Field field, const DateEntry &birth, const DateEntry &test);

WorkedOutcome workAge(std::int64_t currentYear, const DateEntry &birth, const DateEntry &test);
Outcome computeAge(std::int64_t currentYear, const DateEntry &birth, const DateEntry &test);

} // namespace age
