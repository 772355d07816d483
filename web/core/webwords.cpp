#include "webwords.h"

#include "age/agerule.h"

#include <emscripten/emscripten.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

// A date as the browser's Intl writes it for the locale: its short date, the
// one a form or a letter carries ("5/3/25" in Spanish, "05.03.25" in German),
// with the year written whole, so that no reader is left to guess the century.
// Always in the Gregorian calendar, whatever the locale's own, and the whole
// year in the locale's digits. Writes the text into out (size bytes with its
// end) and answers its length, or -1 where the browser cannot write the
// locale's dates (it knows no such locale, or no Intl): the record form then
// stands in, which no reader takes for another date.
// clang-format off
EM_JS(int, write_locale_date, (const char *locale, int year, int month, int day, char *out, int size), {
    try {
        const tag = UTF8ToString(locale);
        if (typeof Intl !== "object" || Intl.DateTimeFormat.supportedLocalesOf([tag]).length === 0)
            return -1;
        const date = new Date(0);
        date.setUTCFullYear(year, month - 1, day);
        if (date.getUTCFullYear() !== year || date.getUTCMonth() !== month - 1 || date.getUTCDate() !== day)
            return -1;
        const format = new Intl.DateTimeFormat(tag, { dateStyle: "short", calendar: "gregory", timeZone: "UTC" });
        const parts = format.formatToParts(date);
        const kinds = parts.map((part) => part.type);
        if (!["day", "month", "year"].every((kind) => kinds.filter((k) => k === kind).length === 1))
            return -1;
        const wholeYear = new Intl.NumberFormat(tag, { useGrouping: false, minimumIntegerDigits: 4,
            numberingSystem: format.resolvedOptions().numberingSystem }).format(year);
        const text = parts.map((part) => (part.type === "year" ? wholeYear : part.value)).join("");
        const length = lengthBytesUTF8(text);
        if (length + 1 > size)
            return -1;
        stringToUTF8(text, out, size);
        return length;
    } catch (error) {
        return -1;
    }
});

// Which of a catalog's forms a count takes, from the browser's plural rules
// for the locale (Intl.PluralRules, the Unicode CLDR's rules) rather than a
// table of languages here: a new catalog brings its forms and the browser
// knows its grammar. The catalog's numerus forms come in the order Qt gives
// them, which for these languages is CLDR's order of categories, "zero",
// "one", "two", "few", "many", "other", among those the language has: French
// "one" (0 and 1) then "other"; Polish "one", "few", "many". So the category
// the count falls in is numbered among the language's own categories in that
// order; past the catalog's last form it takes the last, which is "other"'s:
// French, Spanish, Italian and Portuguese have a "many" for whole millions
// ("1 000 000 de jours") and categories for fractions that a catalog of
// whole numbers has no form for, and each is said as "other" is. (A language
// whose catalog orders its forms otherwise, as Qt does Latvian's, with the
// zero form last, would need its own rule here.) Answers -1 where the
// browser has no plural rules.
EM_JS(int, plural_form, (const char *locale, double n, int forms), {
    try {
        const tag = UTF8ToString(locale);
        const known = Module.tempelloPluralRules || (Module.tempelloPluralRules = {});
        if (!known[tag]) {
            const rules = new Intl.PluralRules(tag);
            const order = ["zero", "one", "two", "few", "many", "other"];
            const categories = rules.resolvedOptions().pluralCategories.slice()
                .sort((a, b) => order.indexOf(a) - order.indexOf(b));
            known[tag] = { rules, categories };
        }
        const form = known[tag].categories.indexOf(known[tag].rules.select(n));
        return form < 0 ? -1 : Math.min(form, forms - 1);
    } catch (error) {
        return -1;
    }
});
// clang-format on

namespace webwords {
namespace {

class CatalogWords : public age::Words
{
public:
    explicit CatalogWords(const Language &language)
        : language_(language)
    {
    }

    std::string text(const char *context, const char *source) const override
    {
        const Entry *entry = find(context, source);
        return entry ? entry->forms[0] : age::Words::text(context, source);
    }

    std::string count(const char *context, const char *source, std::int64_t n) const override
    {
        const Entry *entry = find(context, source);
        if (!entry)
            return age::Words::count(context, source, n);
        // The pseudo-language's texts are English, and count as English does.
        const int found = plural_form(language_.locale ? language_.locale : "en", static_cast<double>(n),
                                      static_cast<int>(entry->formCount));
        unsigned form = found >= 0 ? static_cast<unsigned>(found) : n == 1 ? 0 : 1;
        if (form >= entry->formCount)
            form = entry->formCount - 1;
        std::string text = entry->forms[form];
        const std::string number = std::to_string(n);
        // %n, and %Ln, which here is the same digits.
        for (const char *marker : {"%Ln", "%n"})
            for (std::size_t at = text.find(marker); at != std::string::npos;
                 at = text.find(marker, at + number.size()))
                text.replace(at, std::strlen(marker), number);
        return text;
    }

    char decimalSeparator() const override
    {
        const std::string separator = text("Number", age::kDecimalSeparator);
        return separator.size() == 1 ? separator[0] : age::Words::decimalSeparator();
    }

    // As the desktop writes it: the locale's short date with the whole year;
    // the English record form for a language without a locale of its own,
    // and for what is no date of the calendar.
    std::string date(const age::DateEntry &date) const override
    {
        const bool calendarDate = date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12
                                  && date.day >= 1 && date.day <= age::monthLength(date.year, date.month);
        if (!language_.locale || !calendarDate)
            return age::Words::date(date);
        char text[128];
        const int length = write_locale_date(language_.locale, static_cast<int>(date.year),
                                             static_cast<int>(date.month), static_cast<int>(date.day), text,
                                             sizeof text);
        return length < 0 ? age::Words::date(date) : std::string(text, static_cast<std::size_t>(length));
    }

private:
    const Entry *find(const char *context, const char *source) const
    {
        const auto before = [context, source](const Entry &entry) {
            const int byContext = std::strcmp(entry.context, context);
            return byContext < 0 || (byContext == 0 && std::strcmp(entry.source, source) < 0);
        };
        unsigned low = 0;
        unsigned high = language_.entryCount;
        while (low < high) {
            const unsigned middle = low + (high - low) / 2;
            if (before(language_.entries[middle]))
                low = middle + 1;
            else
                high = middle;
        }
        if (low == language_.entryCount)
            return nullptr;
        const Entry &entry = language_.entries[low];
        return std::strcmp(entry.context, context) == 0 && std::strcmp(entry.source, source) == 0 ? &entry : nullptr;
    }

    const Language &language_;
};

} // namespace

const age::Words &wordsFor(const char *code)
{
    // One for each catalog, however many there are, made when first asked for.
    static std::vector<std::unique_ptr<CatalogWords>> words(kLanguageCount);
    for (unsigned i = 0; i < kLanguageCount; ++i) {
        if (std::strcmp(kLanguages[i].code, code) != 0)
            continue;
        if (!words[i])
            words[i] = std::make_unique<CatalogWords>(kLanguages[i]);
        return *words[i];
    }
    return age::englishWords();
}

} // namespace webwords
