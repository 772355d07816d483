#pragma once

// The age rule of standardized tests: when the day of testing is smaller than
// the day of birth, a fixed 30 days is borrowed from the month; when the month
// is then smaller than the month of birth, 12 months are borrowed from the year.
// Plain C++ so that it can be tested and fuzzed without a GUI.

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

// The first check that failed: the message to show and the field to focus.
struct Failure
{
    std::string message;
    Field field;
    friend bool operator==(const Failure &, const Failure &) = default;
};

using Outcome = std::variant<Age, Failure>;

// Days in a month of the Gregorian calendar (0 for a month outside 1 to 12).
std::int64_t monthLength(std::int64_t year, std::int64_t month);

// Runs the checks and the borrowing arithmetic. Fields are read through
// readField only when their check is reached, in the order birth year, month,
// day, then test year, month, day, so a failure leaves later fields unread.
Outcome computeAge(std::int64_t currentYear, const std::function<std::int64_t(Field)> &readField);

// A date as the user enters it: three numbers, not checked.
struct DateEntry
{
    std::int64_t year = 0;
    std::int64_t month = 0;
    std::int64_t day = 0;
};

// The number that a field holds when the birth and test dates are these.
std::int64_t valueOf(Field field, const DateEntry &birth, const DateEntry &test);

Outcome computeAge(std::int64_t currentYear, const DateEntry &birth, const DateEntry &test);

} // namespace age
