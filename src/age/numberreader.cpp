#include "age/numberreader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace age {

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// More significant digits than a double ever needs to round correctly (767),
// so cutting a longer number here and marking the cut with a final 1 rounds
// to the same double.
constexpr std::size_t kKeptDigits = 800;
// Beyond this power of ten, any number of at most kKeptDigits + 1 digits
// overflows a double, or underflows to zero below its negative.
constexpr std::int64_t kExponentBound = 100'000;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool startsWithWord(std::string_view text, std::string_view word)
{
    if (text.size() < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] - 'A' + 'a') : text[i];
        if (c != word[i])
            return false;
    }
    return true;
}

// The magnitude of an unsigned decimal number at the start of text (digits,
// an optional point and digits, an optional exponent; or "inf", "infinity",
// "nan"), correctly rounded to a double. Text that does not start with a
// number reads as 0.
//
// The digits go to strtod as an integer with an exponent and no decimal
// point, which reads the same in every locale (strtod's point is the
// locale's), from a copy of bounded length.
double readMagnitude(std::string_view text)
{
    if (startsWithWord(text, "inf"))
        return std::numeric_limits<double>::infinity();
    if (startsWithWord(text, "nan"))
        return 0.0; // NaN truncates to 0

    std::string digits;
    std::size_t dropped = 0;     // significant digits left out past kKeptDigits
    bool droppedNonZero = false; // whether any of them was other than 0
    std::int64_t exponent = 0;
    std::size_t at = 0;
    bool sawDigit = false;
    const auto take = [&](char c, bool afterPoint) {
        sawDigit = true;
        if (digits.empty() && c == '0') {
            if (afterPoint)
                --exponent; // a leading zero after the point only shifts the scale
            return;
        }
        if (digits.size() < kKeptDigits) {
            digits += c;
            if (afterPoint)
                --exponent;
        } else {
            droppedNonZero = droppedNonZero || c != '0';
            if (!afterPoint)
                ++dropped;
        }
    };
    for (; at < text.size() && isDigit(text[at]); ++at)
        take(text[at], false);
    if (at < text.size() && text[at] == '.') {
        for (++at; at < text.size() && isDigit(text[at]); ++at)
            take(text[at], true);
    }
    if (!sawDigit)
        return 0.0;

    // An exponent counts only with at least one digit ("1e" reads as 1).
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t e = at + 1;
        bool negative = false;
        if (e < text.size() && (text[e] == '+' || text[e] == '-'))
            negative = text[e++] == '-';
        if (e < text.size() && isDigit(text[e])) {
            std::int64_t written = 0;
            for (; e < text.size() && isDigit(text[e]); ++e) {
                if (written < 1'000'000'000)
                    written = written * 10 + (text[e] - '0');
            }
            exponent += negative ? -written : written;
        }
    }
    if (digits.empty())
        return 0.0;
    exponent += static_cast<std::int64_t>(std::min<std::size_t>(dropped, 1'000'000'000));
    if (droppedNonZero) {
        digits += '1';
        --exponent;
    }
    if (exponent > kExponentBound)
        exponent = kExponentBound;
    if (exponent < -kExponentBound - static_cast<std::int64_t>(kKeptDigits))
        exponent = -kExponentBound - static_cast<std::int64_t>(kKeptDigits);
    digits += 'e';
    digits += std::to_string(exponent);
    return std::strtod(digits.c_str(), nullptr);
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
    const double value = readMagnitude(text.substr(at));
    return truncateToInt64(negative ? -value : value);
}

} // namespace age
