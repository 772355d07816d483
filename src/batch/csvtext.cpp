#include "batch/csvtext.h"

#include <csv.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace batch {

namespace {

// Eight bytes at a time while they are ASCII and none is NUL: a class list is
// almost all ASCII, and this is the check every row goes through.
std::size_t asciiPrefix(std::string_view bytes)
{
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        // A high bit set, or a zero byte (which the subtraction turns into one
        // with its high bit set).
        if (((word | ((word - ones) & ~word)) & highs) != 0)
            break;
    }
    return i;
}

} // namespace

TextProblem textProblem(std::string_view bytes)
{
    std::size_t i = asciiPrefix(bytes);
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == 0)
            return TextProblem::NulByte;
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
            return TextProblem::NotUtf8;
        }
        if (i + length > bytes.size())
            return TextProblem::NotUtf8;
        std::uint32_t code = byte & (0x7f >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xc0) != 0x80)
                return TextProblem::NotUtf8;
            code = (code << 6) | (next & 0x3f);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not
        // UTF-8 either.
        if (code < lowest || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
            return TextProblem::NotUtf8;
        i += length;
    }
    return TextProblem::None;
}

std::string textProblemMessage(TextProblem problem)
{
    switch (problem) {
    case TextProblem::None: return {};
    case TextProblem::NulByte: return "it is not a text file";
    case TextProblem::NotUtf8: return "it is not UTF-8 text: save it as CSV UTF-8";
    }
    return {};
}

std::optional<std::string> whyNotText(std::string_view bytes)
{
    const TextProblem problem = textProblem(bytes);
    if (problem == TextProblem::None)
        return std::nullopt;
    return textProblemMessage(problem);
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

// Blanks belong to the field: a name's spaces stay as typed.
int noBlanks(unsigned char)
{
    return 0;
}

constexpr const char *kQuoteOutOfPlace = "it is not CSV: a quote is out of place (a quoted field must end in a "
                                         "quote, and a quote inside one is written twice)";

} // namespace

struct CsvReader::State
{
    csv_parser parser{};
    bool initialised = false;
    bool failed = false;
    CsvRecord record;
    // The fields of the record being read: record.fields[0, count).
    std::size_t count = 0;
    std::function<void(CsvRecord &)> onRecord;

    static void onField(void *data, std::size_t length, void *self)
    {
        auto *state = static_cast<State *>(self);
        std::vector<std::string> &fields = state->record.fields;
        // The strings of the records before keep their room: a field as long
        // as one before it is copied without asking for memory.
        if (state->count < fields.size())
            fields[state->count].assign(static_cast<const char *>(data), length);
        else
            fields.emplace_back(static_cast<const char *>(data), length);
        ++state->count;
    }

    static void onRecordEnd(int lineEnd, void *self)
    {
        auto *state = static_cast<State *>(self);
        std::vector<std::string> &fields = state->record.fields;
        // A record narrower than the one before gives up the strings it
        // does not fill.
        fields.resize(state->count);
        state->record.lineEnd = lineEnd;
        state->onRecord(state->record);
        state->count = 0;
    }
};

CsvReader::CsvReader(char delimiter, std::function<void(CsvRecord &)> onRecord)
    : state_(std::make_unique<State>())
{
    state_->onRecord = std::move(onRecord);
    if (csv_init(&state_->parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        state_->failed = true;
        problem_ = "out of memory";
        return;
    }
    state_->initialised = true;
    csv_set_delim(&state_->parser, static_cast<unsigned char>(delimiter));
    csv_set_space_func(&state_->parser, noBlanks);
}

CsvReader::~CsvReader()
{
    if (state_->initialised)
        csv_free(&state_->parser);
}

bool CsvReader::feed(std::string_view bytes)
{
    if (state_->failed)
        return false;
    if (csv_parse(&state_->parser, bytes.data(), bytes.size(), State::onField, State::onRecordEnd, state_.get())
        != bytes.size()) {
        state_->failed = true;
        problem_ = csv_error(&state_->parser) == CSV_EPARSE ? kQuoteOutOfPlace : "it is too large to read";
        return false;
    }
    return true;
}

bool CsvReader::finish()
{
    if (state_->failed)
        return false;
    state_->failed = true; // nothing is read after the end
    if (csv_fini(&state_->parser, State::onField, State::onRecordEnd, state_.get()) != 0) {
        problem_ = csv_error(&state_->parser) == CSV_EPARSE ? kQuoteOutOfPlace : "it is too large to read";
        return false;
    }
    return true;
}

std::optional<std::string> readCsv(std::string_view text, char delimiter,
                                   const std::function<void(CsvRecord &)> &onRecord)
{
    CsvReader reader(delimiter, [&](CsvRecord &record) { onRecord(record); });
    if (!reader.feed(text) || !reader.finish())
        return reader.problem();
    return std::nullopt;
}

std::string csvField(std::string_view field, char delimiter)
{
    std::string written;
    appendCsvField(written, field, delimiter);
    return written;
}

void appendCsvField(std::string &out, std::string_view field, char delimiter)
{
    bool quote = false;
    for (const char c : field) {
        if (c == delimiter || c == '"' || c == '\r' || c == '\n') {
            quote = true;
            break;
        }
    }
    if (!quote) {
        out.append(field);
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace batch
