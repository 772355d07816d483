#pragma once

// A whole date read from a line of text, as a user pastes it into one of a
// date's three fields. Plain C++ like the rule, so that the web page reads
// dates exactly as the desktop program does.

#include "age/agerule.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace age {

// The order of day, month and year in a locale's short date format.
enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// One whole date in a text (UTF-8): year first ("2016-02-29", "2016/2/29"),
// or in the locale's order with a four-digit year ("29.02.2016" for
// DayMonthYear, "2/29/2016" for MonthDayYear). The three parts are split by
// the same one of ". / -" twice, each maybe followed by a blank, with maybe a
// closing dot ("2016. 02. 29."); blanks around the whole are ignored. A
// two-digit year, a missing part, an order the locale does not give, or a day
// that does not exist gives none.
std::optional<DateEntry> readWholeDate(std::string_view text, DateOrder localeOrder);

// The same reading without the last check, whether such a day exists: the
// three numbers as the text gives them ("2015-02-29" gives 2015/2/29), so
// that the age rule can say what is wrong with them.
std::optional<DateEntry> splitWholeDate(std::string_view text, DateOrder localeOrder);

// The three groups of digits of a whole date as typed, in the order written
// ("29.02.16" gives "29", "02", "16"), split as readWholeDate splits them;
// none when the text is not three such groups.
std::optional<std::array<std::string_view, 3>> splitDateParts(std::string_view text);

// The value of a group of ASCII digits.
std::int64_t digitsValue(std::string_view digits);

} // namespace age
