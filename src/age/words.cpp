#include "age/words.h"

#include <vector>

namespace age {

std::string Words::text(const char *, const char *source) const
{
    return source;
}

std::string Words::count(const char *, const char *source, std::int64_t n) const
{
    std::string text = source;
    const std::string plural = n == 1 ? "" : "s";
    for (std::size_t at = text.find("(s)"); at != std::string::npos; at = text.find("(s)", at + plural.size()))
        text.replace(at, 3, plural);
    const std::string number = std::to_string(n);
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + number.size()))
        text.replace(at, 2, number);
    return text;
}

char Words::decimalSeparator() const
{
    return '.';
}

std::string Words::date(const DateEntry &date) const
{
    return describeDate(date);
}

const Words &englishWords()
{
    static const Words english;
    return english;
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    const std::vector<std::string_view> values(arguments);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const bool marker = pattern[at] == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1'
                            && pattern[at + 1] <= '9';
        const std::size_t index = marker ? static_cast<std::size_t>(pattern[at + 1] - '1') : values.size();
        if (index < values.size()) {
            text += values[index];
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

} // namespace age
