#pragma once
// A date as the user enters it. Plain C++ like the rule.
#include <cstdint>
#include <string>

namespace age {

// The date fields as the user enters them: three numbers, not checked.
struct DateEntry
{
    std::int64_t year = 0;
    std::int64_t month = 0;
    std::int64_t day = 0;
    friend bool operator==(const DateEntry &, const DateEntry &) = default;
};

// Year, month and day as plain numbers: "2024/3/5", as the English texts
// write a date (Words::date writes it in other languages).
std::string describeDate(const DateEntry &date);

} // namespace age
