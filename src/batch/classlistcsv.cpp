#include "batch/classlistcsv.h"

#include "age/classlist.h"
#include "batch/csvtext.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <variant>
#include <vector>

namespace batch {

namespace {

std::string_view fieldOr(const std::vector<std::string_view> &fields, std::optional<std::size_t> column)
{
    return column && *column < fields.size() ? fields[*column] : std::string_view();
}

TextProblem textProblemOf(const std::vector<std::string_view> &fields)
{
    for (const std::string_view field : fields) {
        if (const TextProblem problem = textProblem(field); problem != TextProblem::None)
            return problem;
    }
    return TextProblem::None;
}

std::string_view rowTextProblem(TextProblem problem)
{
    return problem == TextProblem::NulByte ? "The row is not text: it holds a NUL byte"
                                           : "The row is not UTF-8 text: save the list as CSV UTF-8";
}

// The output as it is made: one block of memory, grown when a row needs it,
// written into without asking for memory for each field.
class OutputBuffer
{
public:
    explicit OutputBuffer(std::size_t capacity) { grow(capacity); }

    std::string_view view() const { return {data_.get(), size_}; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear() { size_ = 0; }

    // Room for n more bytes, for the raw writes below.
    void reserve(std::size_t n)
    {
        if (capacity_ - size_ < n)
            grow(std::max(capacity_ * 2, size_ + n));
    }
    void put(char c) { data_[size_++] = c; }
    // Where the next byte goes, and the bytes written there counted in.
    char *end() { return data_.get() + size_; }
    void advance(std::size_t n) { size_ += n; }
    void put(std::string_view bytes)
    {
        // Most are a few bytes, for which a call to memcpy costs more than
        // the copy.
        char *to = data_.get() + size_;
        if (bytes.size() <= 16) {
            for (const char c : bytes)
                *to++ = c;
        } else {
            std::memcpy(to, bytes.data(), bytes.size());
        }
        size_ += bytes.size();
    }

private:
    void grow(std::size_t capacity)
    {
        auto bigger = std::make_unique_for_overwrite<char[]>(capacity);
        if (size_ > 0)
            std::memcpy(bigger.get(), data_.get(), size_);
        data_ = std::move(bigger);
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace

struct ClassListStream::State
{
    ClassListOptions options;
    std::int64_t currentYear = 0;
    Sink sink;
    std::size_t bufferSize = 0;
    bool testDateForAll = false;

    // Before the reader starts: the bytes up to the end of the header line,
    // which the separator is found from, and how far they have been looked
    // through for it.
    bool started = false;
    std::string pending;
    std::size_t scanned = 0;
    bool quoted = false;
    bool byteOrderMark = false;
    char delimiter = ',';
    std::unique_ptr<CsvReader> reader;

    // The run has ended early: problem says why.
    bool ended = false;
    bool outputFailed = false;
    std::string problem;

    // The output not yet handed to the sink. Held back until the first row
    // has been read and checked, so that a list that cannot be read writes
    // nothing at all.
    OutputBuffer out{1 << 16};
    // Which bytes make a field quoted: the separator, a quote, a line break.
    std::array<bool, 256> quoteFor{};
    bool held = true;
    bool wrote = false;

    std::string_view lineEnd = "\n";
    std::size_t width = 0;
    std::size_t rows = 0;
    bool someRefused = false;
    std::optional<age::ClassListColumns> columns;
    age::ClassListResult result;

    void fail(std::string why)
    {
        ended = true;
        problem = std::move(why);
        if (held)
            out.clear();
    }

    void flush()
    {
        if (out.empty() || held || outputFailed)
            return;
        wrote = true;
        if (!sink(out.view())) {
            outputFailed = true;
            ended = true;
            problem = "cannot write the output";
        }
        out.clear();
    }

    // Whether the header line is all in pending (or the input has ended),
    // so that the byte-order mark and the separator can be decided.
    bool headerLineIn(bool atEnd, std::size_t &lineLength)
    {
        if (!atEnd && pending.size() < kByteOrderMark.size() && kByteOrderMark.starts_with(pending))
            return false;
        const std::size_t from = pending.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
        scanned = std::max(scanned, from);
        // As detectDelimiter looks for it: the first line end outside quotes.
        for (; scanned < pending.size(); ++scanned) {
            const char c = pending[scanned];
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && (c == '\r' || c == '\n')) {
                lineLength = scanned - from;
                return true;
            }
        }
        lineLength = pending.size() - from;
        return atEnd;
    }

    void start(bool atEnd)
    {
        std::size_t lineLength = 0;
        if (!headerLineIn(atEnd, lineLength))
            return;
        started = true;
        // libcsv would keep the mark in the first header.
        byteOrderMark = pending.starts_with(kByteOrderMark);
        std::string_view text(pending);
        if (byteOrderMark)
            text.remove_prefix(kByteOrderMark.size());
        const std::string_view headerLine = text.substr(0, lineLength);
        if (const std::optional<std::string> why = whyNotText(headerLine)) {
            fail(*why);
            return;
        }
        delimiter = options.delimiter.value_or(detectDelimiter(headerLine));
        for (const char c : {delimiter, '"', '\r', '\n'})
            quoteFor[static_cast<unsigned char>(c)] = true;
        // The rows are read as views of the text: nothing copied.
        reader = std::make_unique<CsvReader>(
            delimiter, [this](CsvRecord &record) { onRecord(record); }, false);
        const bool read = reader->feed(text);
        pending.clear();
        pending.shrink_to_fit();
        if (!read)
            readingFailed();
    }

    void readingFailed()
    {
        if (ended)
            return;
        if (held) {
            fail(reader->problem());
            return;
        }
        // The rows before stay written; the problem says where reading
        // stopped ("it is not CSV: ..." becomes "row 12 is not CSV: ...").
        std::string why = reader->problem();
        if (why.starts_with("it "))
            why.replace(0, 2, "row " + std::to_string(rows + 1));
        flush();
        if (!ended)
            fail(why + "; the rows before it are written");
    }

    // The field as CSV (as appendCsvField writes it), after a separator
    // unless it is the first. Copied and looked through in one pass; a field
    // that turns out to need quotes is written again, quoted.
    void writeField(std::string_view field, bool first)
    {
        // At worst every byte a doubled quote, in quotes.
        out.reserve(2 * field.size() + 3);
        if (!first)
            out.put(delimiter);
        char *const start = out.end();
        char *to = start;
        bool quote = false;
        for (const char c : field) {
            quote = quote || quoteFor[static_cast<unsigned char>(c)];
            *to++ = c;
        }
        if (!quote) {
            out.advance(field.size());
            return;
        }
        to = start;
        *to++ = '"';
        for (const char c : field) {
            if (c == '"')
                *to++ = '"';
            *to++ = c;
        }
        *to++ = '"';
        out.advance(std::size_t(to - start));
    }

    void onRecord(CsvRecord &record)
    {
        if (ended)
            return;
        const std::vector<std::string_view> &fields = record.views;
        if (!columns) {
            onHeader(record);
            return;
        }
        ++rows;
        const std::string_view plain = record.plain;
        const TextProblem textual = plain.empty() ? textProblemOf(fields) : textProblem(plain);
        if (textual != TextProblem::None) {
            // The first row decides whether the list is text at all.
            if (held) {
                fail(textProblemMessage(textual));
                return;
            }
            result.columns.resize(age::classListResultHeaders(words()).size());
            for (std::string &column : result.columns)
                column.clear();
            result.error.assign(rowTextProblem(textual));
        } else {
            const age::ClassListRowView row{fieldOr(fields, columns->birth),
                                            testDateForAll ? std::string_view(options.testDate)
                                                           : fieldOr(fields, columns->test),
                                            fieldOr(fields, columns->gestationalAge),
                                            fieldOr(fields, columns->dueDate)};
            age::computeClassListRow(currentYear, row, options.order, result, words());
        }
        someRefused = someRefused || result.refused();

        // A short row is filled out with empty fields to the header's width.
        // A line without quotes is its fields as they are written back.
        const std::size_t count = std::max(fields.size(), width);
        if (!plain.empty()) {
            out.reserve(plain.size() + count - fields.size());
            out.put(plain);
            for (std::size_t i = fields.size(); i < count; ++i)
                out.put(delimiter);
        } else {
            for (std::size_t i = 0; i < count; ++i)
                writeField(i < fields.size() ? fields[i] : std::string_view(), i == 0);
        }
        // The whole numbers (every column but the decimal years and the
        // notes) never need quotes.
        for (std::size_t i = 0; i < result.columns.size(); ++i) {
            const std::string &column = result.columns[i];
            if (i == 6 || i == 10) {
                writeField(column, false);
            } else {
                out.reserve(column.size() + 1);
                out.put(delimiter);
                out.put(column);
            }
        }
        writeField(result.error, false);
        out.reserve(lineEnd.size());
        out.put(lineEnd);
        held = false;
        if (out.size() >= bufferSize)
            flush();
    }

    const age::Words &words() const { return options.words ? *options.words : age::englishWords(); }

    void onHeader(const CsvRecord &record)
    {
        const std::vector<std::string_view> &fields = record.views;
        // The header line was checked before reading, but empty lines may
        // come before the header.
        if (const TextProblem textual = textProblemOf(fields); textual != TextProblem::None) {
            fail(textProblemMessage(textual));
            return;
        }
        auto found = age::findClassListColumns(std::vector<std::string>(fields.begin(), fields.end()), testDateForAll,
                                               words());
        if (auto *message = std::get_if<std::string>(&found)) {
            fail(std::move(*message));
            return;
        }
        columns = std::get<age::ClassListColumns>(found);
        if (record.lineEnd == '\r')
            lineEnd = "\r\n";
        width = fields.size();
        if (byteOrderMark) {
            out.reserve(kByteOrderMark.size());
            out.put(kByteOrderMark);
        }
        for (std::size_t i = 0; i < fields.size(); ++i)
            writeField(fields[i], i == 0);
        for (const std::string &header : age::classListResultHeaders(words()))
            writeField(header, fields.empty());
        writeField(age::classListErrorHeader(words()), false);
        out.reserve(lineEnd.size());
        out.put(lineEnd);
    }
};

ClassListStream::ClassListStream(const ClassListOptions &options, std::int64_t currentYear, Sink sink,
                                 std::size_t bufferSize)
    : state_(std::make_unique<State>())
{
    state_->options = options;
    state_->currentYear = currentYear;
    state_->sink = std::move(sink);
    state_->bufferSize = bufferSize;
    state_->testDateForAll = !options.testDate.empty();
    state_->out.reserve(bufferSize + 4096);
}

ClassListStream::~ClassListStream() = default;

bool ClassListStream::feed(std::string_view bytes)
{
    State &state = *state_;
    if (state.ended)
        return false;
    if (!state.started) {
        state.pending.append(bytes);
        state.start(false);
    } else if (!state.reader->feed(bytes)) {
        state.readingFailed();
    }
    return !state.ended;
}

ClassListStatus ClassListStream::finish()
{
    State &state = *state_;
    if (!state.ended && !state.started)
        state.start(true);
    if (!state.ended && !state.reader->finish())
        state.readingFailed();
    if (!state.ended && !state.columns)
        state.fail("it has no rows");
    if (!state.ended && state.rows == 0)
        state.fail("it has a header line but no rows");
    state.flush();
    if (state.ended)
        return ClassListStatus::Unreadable;
    return state.someRefused ? ClassListStatus::SomeRefused : ClassListStatus::AllComputed;
}

const std::string &ClassListStream::problem() const
{
    return state_->problem;
}

bool ClassListStream::outputFailed() const
{
    return state_->outputFailed;
}

bool ClassListStream::wroteAny() const
{
    return state_->wrote;
}

ClassListRun runClassList(std::string_view input, const ClassListOptions &options, std::int64_t currentYear)
{
    ClassListRun run;
    ClassListStream stream(options, currentYear, [&run](std::string_view bytes) {
        run.output.append(bytes);
        return true;
    });
    stream.feed(input);
    run.status = stream.finish();
    if (run.status == ClassListStatus::Unreadable) {
        run.output.clear();
        run.problem = stream.problem();
    }
    return run;
}

} // namespace batch
