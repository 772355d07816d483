#include "age/numberreader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace age {

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// For a number too large or too small for a double: whether its magnitude is at
// least 1 (so it overflowed) rather than below 1 (so it underflowed). Compares
// the position of the first significant digit, shifted by the exponent.
bool isBeyondOne(std::string_view number)
{
    const auto exponentAt = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, exponentAt);

    std::int64_t exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::size_t at = exponentAt + 1;
        bool negative = false;
        if (at < number.size() && (number[at] == '+' || number[at] == '-'))
            negative = number[at++] == '-';
        for (; at < number.size(); ++at) {
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (number[at] - '0');
        }
        if (negative)
            exponent = -exponent;
    }

    // Decimal places of the first non-zero digit: 1 for "5", 3 for "123.4",
    // 0 for "0.5", -2 for "0.005".
    const auto point = mantissa.find('.');
    const std::size_t integerDigits = point == std::string_view::npos ? mantissa.size() : point;
    const auto firstSignificant = mantissa.find_first_of("123456789");
    if (firstSignificant == std::string_view::npos)
        return false;
    std::int64_t position = 0;
    if (firstSignificant < integerDigits)
        position = static_cast<std::int64_t>(integerDigits - firstSignificant);
    else
        position = -static_cast<std::int64_t>(firstSignificant - integerDigits - 1);
    return position + exponent > 0;
}

} // namespace

std::int64_t truncateToInt64(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is exactly representable as a double; anything at or above it
    // (and anything below -2^63) does not fit.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (value >= kTwoTo63)
        return kMax;
    if (value < -kTwoTo63)
        return kMin;
    return static_cast<std::int64_t>(value); // truncates toward zero
}

std::int64_t readNumber(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;

    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // from_chars takes no sign of its own for '+' and no second sign.
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        return 0;

    const char *first = text.data() + at;
    const char *last = text.data() + text.size();
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::invalid_argument)
        return 0;
    if (error == std::errc::result_out_of_range)
        return isBeyondOne(std::string_view(first, static_cast<std::size_t>(end - first)))
                   ? (negative ? kMin : kMax)
                   : 0; // a magnitude too small for a double truncates to 0
    return truncateToInt64(negative ? -value : value);
}

} // namespace age
