#include "webwords.h"

#include <cstring>
#include <string>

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
        unsigned form = static_cast<unsigned>(language_.plural(n));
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
    static const CatalogWords *words[16] = {};
    for (unsigned i = 0; i < kLanguageCount && i < 16; ++i) {
        if (std::strcmp(kLanguages[i].code, code) != 0)
            continue;
        if (!words[i])
            words[i] = new CatalogWords(kLanguages[i]);
        return *words[i];
    }
    return age::englishWords();
}

} // namespace webwords
