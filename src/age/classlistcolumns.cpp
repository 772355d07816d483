#include "age/classlistcolumns.h"

#include <algorithm>
#include <iterator>

namespace age {

namespace {

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

std::string_view trimmedAscii(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool sameHeader(std::string_view a, std::string_view b)
{
    a = trimmedAscii(a);
    b = trimmedAscii(b);
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

} // namespace

std::string resultText(const ClassListResult &result, std::size_t column, const Words &words)
{
    const ResultCell cell = resultCell(result, column);
    if (cell.kind == ResultKind::Text)
        return std::string(cell.text);
    char digits[24];
    return std::string(digits, writeNumberCell(cell, words.decimalSeparator(), digits));
}

std::array<std::string, kResultColumns.size()> resultHeaders(const Words &words, const std::string_view *listHeaders,
                                                             std::size_t listHeaderCount)
{
    std::array<std::string, kResultColumns.size()> headers;
    for (std::size_t i = 0; i < kResultColumns.size(); ++i) {
        headers[i] = words.text("ClassList", kResultColumns[i].name);
        const bool taken = std::any_of(listHeaders, listHeaders + listHeaderCount,
                                       [&](std::string_view own) { return sameHeader(own, headers[i]); });
        if (taken)
            headers[i] = fill(words.text("ClassList", TEMPELLO_TEXT("ClassList", "%1 (Tempello)")), {headers[i]});
    }
    return headers;
}

} // namespace age
