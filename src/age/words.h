#pragma once
// The words of one language. The age library writes no sentence of its own:
// it hands out English source texts, marked for the translators' tools, and
// asks a Words object for them in the reader's language. English is built in
// and is what the program says when no other language is chosen; the desktop
// and the page each give the other languages from the same catalogs.
// Plain C++ like the rule.
#include "age/dateentry.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Marks an English source text of a context for the translators' tools
// (lupdate reads TEMPELLO_TEXT as QT_TRANSLATE_NOOP); the text itself is
// looked up at run time through Words::text.
#define TEMPELLO_TEXT(context, source) source
// The same for a text that holds a count, "%n", whose words follow the
// count's plural form ("%n year(s)": "1 year", "2 years"); looked up through
// Words::count.
#define TEMPELLO_COUNT(context, source) source

namespace age {

// The decimal separator as a text of the catalogs, so that each language
// says its own ("," where 10,79 is written).
//: The decimal separator: "," in languages that write 10,79.
inline constexpr const char *kDecimalSeparator = TEMPELLO_TEXT("Number", ".");

class Words
{
public:
    virtual ~Words() = default;
    // The source text in this language.
    virtual std::string text(const char *context, const char *source) const;
    // A text with a count: the form for n, with %n replaced by n.
    virtual std::string count(const char *context, const char *source, std::int64_t n) const;
    // The character between the whole part and the fraction of a decimal.
    virtual char decimalSeparator() const;
    // A date written in a text (a refusal, a note, Copy Results) as the
    // language's locale writes it, with the whole year. English keeps the
    // record form's year/month/day ("2024/3/5").
    virtual std::string date(const DateEntry &date) const;
};

// English, the texts as the sources give them; "(s)" in a count's source is
// dropped for 1 and read as "s" otherwise.
const Words &englishWords();

// A text with its %1 to %9 replaced by the arguments, in order of the
// numbers (a translation may move them).
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

} // namespace age
