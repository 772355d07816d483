// libFuzzer target: the number reader on any bytes. Besides crashes and
// sanitizer reports it checks the reader against the C library's strtod, which
// reads the same decimal syntax, with the same truncation and saturation.

#include "age/numberreader.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// strtod also reads hexadecimal ("0x1p3"); the reader does not, by design.
bool isHexadecimal(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    return text.substr(at, 2) == "0x" || text.substr(at, 2) == "0X";
}

std::int64_t expected(std::string_view text)
{
    const std::string copy(text.substr(0, text.find('\0')));
    const double value = std::strtod(copy.c_str(), nullptr);
    if (std::isnan(value))
        return 0;
    if (value >= 9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::max();
    if (value < -9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

[[noreturn]] void fail(std::string_view text, std::int64_t got, std::int64_t want)
{
    std::fprintf(stderr, "readNumber(\"%.*s\") gave %lld, expected %lld\n", int(text.size()), text.data(),
                 static_cast<long long>(got), static_cast<long long>(want));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::int64_t got = age::readNumber(text);

    if (!isHexadecimal(text)) {
        const std::int64_t want = expected(text);
        if (got != want)
            fail(text, got, want);
    }

    // What the program writes into a field reads back as the same number,
    // as long as a double holds it exactly.
    if (got >= -(std::int64_t(1) << 53) && got <= (std::int64_t(1) << 53)) {
        const std::string written = std::to_string(got);
        if (age::readNumber(written) != got)
            fail(written, age::readNumber(written), got);
    }
    return 0;
}
