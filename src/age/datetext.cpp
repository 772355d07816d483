#include "age/datetext.h"

#include <array>
#include <cstddef>

namespace age {

namespace {

// What may surround a pasted date: ASCII's blanks and line breaks, and
// Unicode's spaces, in UTF-8 (a no-break space comes along with text copied
// from web pages and word processors).
constexpr std::array<std::string_view, 25> kSpaces = {
    " ",
    "\t",
    "\n",
    "\v",
    "\f",
    "\r",
    "\xc2\x85",     // next line
    "\xc2\xa0",     // no-break space
    "\xe1\x9a\x80", // Ogham space mark
    "\xe2\x80\x80", // en quad, and on to the hair space
    "\xe2\x80\x81",
    "\xe2\x80\x82",
    "\xe2\x80\x83",
    "\xe2\x80\x84",
    "\xe2\x80\x85",
    "\xe2\x80\x86",
    "\xe2\x80\x87",
    "\xe2\x80\x88",
    "\xe2\x80\x89",
    "\xe2\x80\x8a",
    "\xe2\x80\xa8", // line separator
    "\xe2\x80\xa9", // paragraph separator
    "\xe2\x80\xaf", // narrow no-break space
    "\xe2\x81\x9f", // medium mathematical space
    "\xe3\x80\x80", // ideographic space
};

std::string_view trimmed(std::string_view text)
{
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (const std::string_view space : kSpaces) {
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                dropped = true;
            }
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                dropped = true;
            }
        }
    }
    return text;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Takes one to four ASCII digits off the front of the text.
std::optional<std::string_view> takeDigits(std::string_view &text)
{
    std::size_t count = 0;
    while (count < text.size() && isDigit(text[count]))
        ++count;
    if (count == 0 || count > 4)
        return std::nullopt;
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

std::int64_t valueOf(std::string_view digits)
{
    std::int64_t value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

} // namespace

std::optional<std::array<std::string_view, 3>> splitDateParts(std::string_view text)
{
    text = trimmed(text);

    // Three groups of digits, split by the same one of ". / -" twice, each
    // separator maybe followed by one blank.
    std::array<std::string_view, 3> parts;
    char separator = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            if (text.empty())
                return std::nullopt;
            const char next = text.front();
            if (i == 1 ? next != '.' && next != '/' && next != '-' : next != separator)
                return std::nullopt;
            separator = next;
            text.remove_prefix(1);
            if (text.starts_with(' '))
                text.remove_prefix(1);
        }
        const std::optional<std::string_view> digits = takeDigits(text);
        if (!digits)
            return std::nullopt;
        parts[i] = *digits;
    }
    // A closing dot, as in "2016. 02. 29.".
    if (text == ".")
        text.remove_prefix(1);
    if (!text.empty())
        return std::nullopt;
    return parts;
}

std::int64_t digitsValue(std::string_view digits)
{
    return valueOf(digits);
}

std::optional<DateEntry> splitWholeDate(std::string_view text, DateOrder localeOrder)
{
    const std::optional<std::array<std::string_view, 3>> split = splitDateParts(text);
    if (!split)
        return std::nullopt;
    const std::array<std::string_view, 3> &parts = *split;

    // A four-digit first part is a year, whatever the locale's order.
    const DateOrder order = parts[0].size() == 4 ? DateOrder::YearMonthDay : localeOrder;
    std::string_view year;
    std::string_view month;
    std::string_view day;
    switch (order) {
    case DateOrder::DayMonthYear:
        day = parts[0];
        month = parts[1];
        year = parts[2];
        break;
    case DateOrder::MonthDayYear:
        month = parts[0];
        day = parts[1];
        year = parts[2];
        break;
    case DateOrder::YearMonthDay:
        year = parts[0];
        month = parts[1];
        day = parts[2];
        break;
    }
    // A two-digit year could be of either century.
    if (year.size() != 4 || month.size() > 2 || day.size() > 2)
        return std::nullopt;

    return DateEntry{valueOf(year), valueOf(month), valueOf(day)};
}

std::optional<DateEntry> readWholeDate(std::string_view text, DateOrder localeOrder)
{
    const std::optional<DateEntry> split = splitWholeDate(text, localeOrder);
    if (!split)
        return std::nullopt;
    const DateEntry date = *split;
    if (date.year < 1 || date.day < 1 || date.day > monthLength(date.year, date.month))
        return std::nullopt;
    return date;
}

} // namespace age
