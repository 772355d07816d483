#include "batch/csvtext.h"

#include <csv.h>

#include <cstddef>
#include <cstdint>

namespace batch {

std::optional<std::string> whyNotText(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == 0)
            return "it is not a text file";
        std::size_t length = 1;
        std::uint32_t lowest = 0;
        if (byte < 0x80) {
            ++i;
            continue;
        }
        if ((byte & 0xe0) == 0xc0) {
            length = 2;
            lowest = 0x80;
        } else if ((byte & 0xf0) == 0xe0) {
            length = 3;
            lowest = 0x800;
        } else if ((byte & 0xf8) == 0xf0) {
            length = 4;
            lowest = 0x10000;
        } else {
            return "it is not UTF-8 text: save it as CSV UTF-8";
        }
        if (i + length > bytes.size())
            return "it is not UTF-8 text: save it as CSV UTF-8";
        std::uint32_t code = byte & (0x7f >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xc0) != 0x80)
                return "it is not UTF-8 text: save it as CSV UTF-8";
            code = (code << 6) | (next & 0x3f);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not
        // UTF-8 either.
        if (code < lowest || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
            return "it is not UTF-8 text: save it as CSV UTF-8";
        i += length;
    }
    return std::nullopt;
}

char detectDelimiter(std::string_view text)
{
    // Separators inside quotes are a header's own text: "Last, First".
    std::ptrdiff_t commas = 0;
    std::ptrdiff_t semicolons = 0;
    std::ptrdiff_t tabs = 0;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '\r' || c == '\n')
            break;
        else if (c == ',')
            ++commas;
        else if (c == ';')
            ++semicolons;
        else if (c == '\t')
            ++tabs;
    }
    if (tabs > commas && tabs > semicolons)
        return '\t';
    return semicolons > commas ? ';' : ',';
}

namespace {

struct Reading
{
    CsvRecord record;
    const std::function<void(CsvRecord &)> *onRecord = nullptr;
};

void onField(void *data, std::size_t length, void *reading)
{
    static_cast<Reading *>(reading)->record.fields.emplace_back(static_cast<const char *>(data), length);
}

void onRecordEnd(int lineEnd, void *data)
{
    auto *reading = static_cast<Reading *>(data);
    reading->record.lineEnd = lineEnd;
    (*reading->onRecord)(reading->record);
    reading->record = CsvRecord{};
}

// Blanks belong to the field: a name's spaces stay as typed.
int noBlanks(unsigned char)
{
    return 0;
}

} // namespace

std::optional<std::string> readCsv(std::string_view text, char delimiter,
                                   const std::function<void(CsvRecord &)> &onRecord)
{
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0)
        return "out of memory";
    csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
    csv_set_space_func(&parser, noBlanks);
    Reading reading;
    reading.onRecord = &onRecord;
    std::optional<std::string> problem;
    if (csv_parse(&parser, text.data(), text.size(), onField, onRecordEnd, &reading) != text.size()
        || csv_fini(&parser, onField, onRecordEnd, &reading) != 0)
        problem = csv_error(&parser) == CSV_EPARSE
                      ? "it is not CSV: a quote is out of place (a quoted field must end in a quote, and a "
                        "quote inside one is written twice)"
                      : "it is too large to read";
    csv_free(&parser);
    return problem;
}

std::string csvField(std::string_view field, char delimiter)
{
    if (field.find_first_of(std::string{delimiter, '"', '\r', '\n'}) == std::string_view::npos)
        return std::string(field);
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace batch
