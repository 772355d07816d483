#pragma once

#include <cstdint>
#include <string_view>

namespace age {

// Reads a field's text as a number and truncates it toward zero to a signed
// 64-bit integer ("3.9" gives 3). Never fails: empty or non-numeric text reads
// as 0, a value beyond the 64-bit range saturates at the nearest end. Leading
// blanks and a sign are allowed; reading stops at the first character that
// cannot continue the number ("12ab" gives 12).
std::int64_t readNumber(std::string_view text);

// The truncation step alone: NaN gives 0, out-of-range values saturate.
std::int64_t truncateToInt64(double value);

} // namespace age
