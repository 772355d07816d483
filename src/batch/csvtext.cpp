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

const char *textProblemMessage(TextProblem problem)
{
    switch (problem) {
    case TextProblem::None: return nullptr;
    case TextProblem::NulByte: return TEMPELLO_TEXT("ClassList", "it is not a text file");
    case TextProblem::NotUtf8: return TEMPELLO_TEXT("ClassList", "it is not UTF-8 text");
    }
    return nullptr;
}

std::optional<std::string> whyNotText(std::string_view bytes)
{
    const TextProblem problem = textProblem(bytes);
    if (problem == TextProblem::None)
        return std::nullopt;
    return std::string(textProblemMessage(problem));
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

} // namespace

struct CsvReader::State
{
    csv_parser parser{};
    bool initialised = false;
    bool failed = false;
    char delimiter = ',';
    bool keepStrings = true;
    QuoteRule quotes = QuoteRule::Strict;
    // The last record ended in a CR: an LF right after it is the rest of a
    // CRLF, not an empty line.
    bool afterCr = false;
    CsvRecord record;
    // The fields of the record being read: record.fields[0, count).
    std::size_t count = 0;
    std::function<void(CsvRecord &)> onRecord;

    // The start of a record not yet complete, kept until its end comes.
    std::string pending;
    // Everything goes to libcsv from here on (see the class).
    bool libcsvAlone = false;

    static constexpr std::size_t kLongest = std::size_t(64) << 10;

    void setField(const char *data, std::size_t length)
    {
        std::vector<std::string> &fields = record.fields;
        // The strings of the records before keep their room: a field as long
        // as one before it is copied without asking for memory.
        if (count < fields.size())
            fields[count].assign(data, length);
        else
            fields.emplace_back(data, length);
        ++count;
    }

    void endRecord(int lineEnd, std::string_view plain)
    {
        afterCr = lineEnd == '\r';
        // A record narrower than the one before gives up the strings it
        // does not fill.
        record.fields.resize(count);
        if (plain.empty() || keepStrings)
            record.views.assign(record.fields.begin(), record.fields.end());
        record.lineEnd = lineEnd;
        record.plain = plain;
        onRecord(record);
        count = 0;
        record.views.clear();
    }

    static void onField(void *data, std::size_t length, void *self)
    {
        static_cast<State *>(self)->setField(static_cast<const char *>(data), length);
    }

    static void onRecordEnd(int lineEnd, void *self) { static_cast<State *>(self)->endRecord(lineEnd, {}); }

    bool parse(std::string_view bytes)
    {
        if (csv_parse(&parser, bytes.data(), bytes.size(), onField, onRecordEnd, this) != bytes.size()) {
            failed = true;
            return false;
        }
        return true;
    }

    void plainField(std::string_view field)
    {
        if (keepStrings)
            setField(field.data(), field.size());
        else
            record.views.push_back(field);
    }

    // A line without quotes, its line end left off.
    void splitPlain(std::string_view line, char lineEnd)
    {
        std::size_t start = 0;
        for (;;) {
            const void *found = std::memchr(line.data() + start, delimiter, line.size() - start);
            if (!found)
                break;
            const std::size_t at = std::size_t(static_cast<const char *>(found) - line.data());
            plainField(line.substr(start, at - start));
            start = at + 1;
        }
        plainField(line.substr(start));
        endRecord(static_cast<unsigned char>(lineEnd), line);
    }

    // A quoted field in loose text: from the opening quote at `at`, the end
    // of its closing quote (which a separator, a line end or the end of the
    // text follows), or npos when it is no quoted field; `incomplete` when
    // the text ends before it can tell.
    std::size_t closingQuote(std::string_view text, std::size_t at, bool atEnd, bool &incomplete) const
    {
        incomplete = false;
        for (std::size_t i = at + 1; i < text.size(); ++i) {
            if (text[i] != '"')
                continue;
            if (i + 1 == text.size()) {
                incomplete = !atEnd;
                return atEnd ? i + 1 : std::string_view::npos;
            }
            if (text[i + 1] == '"') {
                ++i;
                continue;
            }
            const char next = text[i + 1];
            if (next == delimiter || next == '\r' || next == '\n')
                return i + 1;
            return std::string_view::npos;
        }
        incomplete = true;
        return std::string_view::npos;
    }

    // One loose record from `at`: its fields handed on; returns where the
    // next record starts, or npos when the text ends before the record is
    // known to be complete (at the end of the input, atEnd, it is).
    std::size_t readLoose(std::string_view text, std::size_t at, bool atEnd)
    {
        count = 0;
        std::size_t i = at;
        for (;;) {
            std::size_t end = i;
            if (i < text.size() && text[i] == '"') {
                bool incomplete = false;
                const std::size_t close = closingQuote(text, i, atEnd, incomplete);
                if (incomplete && !atEnd) {
                    count = 0;
                    return std::string_view::npos;
                }
                if (close != std::string_view::npos) {
                    std::string field;
                    for (std::size_t k = i + 1; k + 1 < close; ++k) {
                        field += text[k];
                        if (text[k] == '"')
                            ++k;
                    }
                    setField(field.data(), field.size());
                    i = close;
                } else {
                    while (end < text.size() && text[end] != delimiter && text[end] != '\r' && text[end] != '\n')
                        ++end;
                    setField(text.data() + i, end - i);
                    i = end;
                }
            } else {
                while (end < text.size() && text[end] != delimiter && text[end] != '\r' && text[end] != '\n')
                    ++end;
                setField(text.data() + i, end - i);
                i = end;
            }
            if (i < text.size() && text[i] == delimiter) {
                ++i;
                continue;
            }
            if (i == text.size()) {
                if (!atEnd) {
                    count = 0;
                    return std::string_view::npos;
                }
                endRecord(-1, {});
                return i;
            }
            endRecord(static_cast<unsigned char>(text[i]), {});
            return i + 1;
        }
    }

    // Reads the whole records at the start of the text; returns how many
    // bytes they took (the rest is a record not yet complete), or npos when
    // libcsv refused one.
    std::size_t readRecords(std::string_view text)
    {
        std::size_t at = 0;
        // The next LF, looked for once however many CRs come before it.
        std::size_t nextLf = 0;
        bool lfFound = false;
        while (at < text.size()) {
            // The LF of a CRLF; any other line end here ends an empty line,
            // a record without fields.
            if (text[at] == '\n' && afterCr) {
                afterCr = false;
                ++at;
                continue;
            }
            if (text[at] == '\r' || text[at] == '\n') {
                count = 0;
                endRecord(static_cast<unsigned char>(text[at]), {});
                ++at;
                continue;
            }
            afterCr = false;
            if (!lfFound || nextLf < at) {
                lfFound = true;
                const void *lf = std::memchr(text.data() + at, '\n', text.size() - at);
                nextLf = lf ? std::size_t(static_cast<const char *>(lf) - text.data()) : text.size();
            }
            std::size_t end = nextLf;
            if (const void *cr = std::memchr(text.data() + at, '\r', end - at))
                end = std::size_t(static_cast<const char *>(cr) - text.data());
            const void *quote = std::memchr(text.data() + at, '"', end - at);
            if (!quote && end == text.size())
                break;
            if (!quote) {
                splitPlain(text.substr(at, end - at), text[end]);
                at = end + 1;
                continue;
            }
            end = std::size_t(static_cast<const char *>(quote) - text.data());
            if (quotes == QuoteRule::Loose) {
                const std::size_t read = readLoose(text, at, false);
                if (read == std::string_view::npos)
                    break;
                at = read;
                continue;
            }
            // A record with quotes ends at the first line end outside them.
            bool quoted = false;
            for (; end < text.size(); ++end) {
                const char c = text[end];
                if (c == '"')
                    quoted = !quoted;
                else if (!quoted && (c == '\r' || c == '\n'))
                    break;
            }
            if (end == text.size())
                break;
            if (!parse(text.substr(at, end + 1 - at)))
                return std::string_view::npos;
            at = end + 1;
        }
        return at;
    }

    bool feed(std::string_view bytes)
    {
        if (libcsvAlone)
            return parse(bytes);
        std::size_t used = 0;
        if (pending.empty()) {
            used = readRecords(bytes);
            if (used == std::string_view::npos)
                return false;
            pending.assign(bytes.substr(used));
        } else {
            pending.append(bytes);
            // Without a line end the record is not complete yet: no need to
            // look through it all again.
            const bool lineEnd = !bytes.empty()
                                 && (std::memchr(bytes.data(), '\n', bytes.size()) != nullptr
                                     || std::memchr(bytes.data(), '\r', bytes.size()) != nullptr);
            used = lineEnd ? readRecords(pending) : 0;
            if (used == std::string_view::npos)
                return false;
            pending.erase(0, used);
        }
        if (pending.size() > kLongest && quotes == QuoteRule::Strict) {
            libcsvAlone = true;
            const bool read = parse(pending);
            pending.clear();
            pending.shrink_to_fit();
            return read;
        }
        return true;
    }

    bool finish()
    {
        if (quotes == QuoteRule::Loose) {
            std::string_view rest = pending;
            std::size_t at = readRecords(rest);
            while (at < rest.size()) {
                if (rest[at] == '\n' && afterCr) {
                    afterCr = false;
                    ++at;
                } else if (rest[at] == '\r' || rest[at] == '\n') {
                    count = 0;
                    endRecord(static_cast<unsigned char>(rest[at]), {});
                    ++at;
                } else {
                    at = readLoose(rest, at, true);
                }
            }
            pending.clear();
            return true;
        }
        if (!pending.empty() && !parse(pending))
            return false;
        pending.clear();
        if (csv_fini(&parser, onField, onRecordEnd, this) != 0) {
            failed = true;
            return false;
        }
        return true;
    }
};

CsvReader::CsvReader(char delimiter, std::function<void(CsvRecord &)> onRecord, bool keepStrings, QuoteRule quotes)
    : state_(std::make_unique<State>())
{
    state_->keepStrings = keepStrings;
    state_->quotes = quotes;
    state_->onRecord = std::move(onRecord);
    state_->delimiter = delimiter;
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
    if (!state_->feed(bytes)) {
        state_->failed = true;
        problem_ = csv_error(&state_->parser) == CSV_EPARSE ? kQuoteOutOfPlace : kTooLarge;
        return false;
    }
    return true;
}

bool CsvReader::finish()
{
    if (state_->failed)
        return false;
    const bool read = state_->finish();
    state_->failed = true; // nothing is read after the end
    if (!read) {
        problem_ = csv_error(&state_->parser) == CSV_EPARSE ? kQuoteOutOfPlace : kTooLarge;
        return false;
    }
    return true;
}

std::optional<std::string> readCsv(std::string_view text, char delimiter,
                                   const std::function<void(CsvRecord &)> &onRecord, QuoteRule quotes)
{
    CsvReader reader(
        delimiter, [&](CsvRecord &record) { onRecord(record); }, true, quotes);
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

bool needsQuotes(std::string_view field)
{
    return field.find_first_of(",;\t\"\r\n") != std::string_view::npos;
}

void appendCsvField(std::string &out, std::string_view field, char)
{
    if (!needsQuotes(field)) {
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
