#include "batch/classlistcsv.h"

#include "age/classlist.h"
#include "batch/csvtext.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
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

const char *rowTextProblem(TextProblem problem)
{
    return problem == TextProblem::NulByte ? TEMPELLO_TEXT("ClassList", "The row is not text: it holds a NUL byte")
                                           : TEMPELLO_TEXT("ClassList", "The row is not UTF-8 text");
}

bool isBlankText(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Quotes for any field that holds a separator of any kind, a quote or a line
// break: a spreadsheet that ticks comma, semicolon and tab all at once still
// reads each cell back as it was.
constexpr std::array<bool, 256> kQuoteFor = [] {
    std::array<bool, 256> table{};
    for (const char c : {',', ';', '\t', '"', '\r', '\n'})
        table[static_cast<unsigned char>(c)] = true;
    return table;
}();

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

// The field as CSV, after a separator unless it is the first. Copied and
// looked through in one pass; a field that turns out to need quotes is
// written again, quoted.
void writeField(OutputBuffer &out, std::string_view field, char delimiter, bool first)
{
    // At worst every byte a doubled quote, in quotes.
    out.reserve(2 * field.size() + 3);
    if (!first)
        out.put(delimiter);
    char *const start = out.end();
    char *to = start;
    bool quote = false;
    for (const char c : field) {
        quote = quote || kQuoteFor[static_cast<unsigned char>(c)];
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

void writeResults(OutputBuffer &out, const age::ClassListResult &result, char delimiter, char decimalSeparator)
{
    // Room for every number cell at once: a row's figures are written
    // straight into the buffer, the text cells through writeField.
    constexpr std::size_t kNumberRoom = 26;
    out.reserve(age::kResultColumns.size() * kNumberRoom);
    for (std::size_t i = 0; i < age::kResultColumns.size(); ++i) {
        const age::ResultCell cell = age::resultCell(result, i);
        // "10,79" in a comma file is quoted, as any field is.
        if (cell.kind == age::ResultKind::Text
            || (cell.kind == age::ResultKind::Decimal && decimalSeparator == delimiter && !cell.empty)) {
            char digits[32];
            const std::string_view text = cell.kind == age::ResultKind::Text
                                              ? cell.text
                                              : std::string_view(digits,
                                                                 age::writeNumberCell(cell, decimalSeparator, digits));
            writeField(out, text, delimiter, false);
            out.reserve((age::kResultColumns.size() - i) * kNumberRoom);
            continue;
        }
        out.put(delimiter);
        out.advance(age::writeNumberCell(cell, decimalSeparator, out.end()));
    }
}

void writeRow(OutputBuffer &out, std::span<const std::string_view> cells, std::span<const std::string_view> extraCells,
              std::string_view plainLine, const age::ClassListResult &result, char delimiter, char decimalSeparator,
              std::string_view lineEnd)
{
    if (!plainLine.empty()) {
        out.reserve(plainLine.size());
        out.put(plainLine);
    } else {
        for (std::size_t i = 0; i < cells.size(); ++i)
            writeField(out, cells[i], delimiter, i == 0);
    }
    writeResults(out, result, delimiter, decimalSeparator);
    for (const std::string_view extra : extraCells)
        writeField(out, extra, delimiter, false);
    out.reserve(lineEnd.size());
    out.put(lineEnd);
}

void writeHeader(OutputBuffer &out, std::span<const std::string_view> cells,
                 const std::array<std::string, age::kResultColumns.size()> &resultHeaders, char delimiter,
                 std::string_view lineEnd)
{
    for (std::size_t i = 0; i < cells.size(); ++i)
        writeField(out, cells[i], delimiter, i == 0);
    for (std::size_t i = 0; i < resultHeaders.size(); ++i)
        writeField(out, resultHeaders[i], delimiter, cells.empty() && i == 0);
    out.reserve(lineEnd.size());
    out.put(lineEnd);
}

// The CSV writer: rows into a buffer, handed on in pieces once released.
class CsvRowWriter : public ClassListRowSink
{
public:
    CsvRowWriter(ClassListStream::Sink sink, std::size_t bufferSize)
        : sink_(std::move(sink))
        , bufferSize_(bufferSize)
    {
        out_.reserve(bufferSize + 4096);
    }

    char delimiter = ',';
    char decimalSeparator = '.';
    std::string_view lineEnd = "\n";
    bool byteOrderMark = false;
    bool failed = false;
    bool wrote = false;

    void header(std::span<const std::string_view> cells,
                const std::array<std::string, age::kResultColumns.size()> &resultHeaders) override
    {
        if (byteOrderMark) {
            out_.reserve(kByteOrderMark.size());
            out_.put(kByteOrderMark);
        }
        writeHeader(out_, cells, resultHeaders, delimiter, lineEnd);
    }

    void row(std::size_t, std::span<const std::string_view> cells, std::span<const std::string_view> extraCells,
             std::string_view plainLine, const age::ClassListResult &result) override
    {
        writeRow(out_, cells, extraCells, plainLine, result, delimiter, decimalSeparator, lineEnd);
        if (!held_ && out_.size() >= bufferSize_)
            flush();
    }

    void release() override
    {
        held_ = false;
        if (out_.size() >= bufferSize_)
            flush();
    }

    void discard() override { out_.clear(); }

    void flush()
    {
        if (out_.empty() || held_ || failed)
            return;
        wrote = true;
        if (!sink_(out_.view()))
            failed = true;
        out_.clear();
    }

private:
    ClassListStream::Sink sink_;
    std::size_t bufferSize_;
    OutputBuffer out_{1 << 16};
    bool held_ = true;
};

// What a column the list does not use holds, among its first rows.
struct UnusedColumn
{
    std::size_t index = 0;
    std::string header;
    std::size_t filled = 0;
    std::size_t gestations = 0;
    std::size_t dates = 0;
};
constexpr std::size_t kLookedAtRows = 200;
// How many rows of cells above the header are passed over (titles, a date,
// a class's name) before a list is taken to have no header.
constexpr std::size_t kHeaderSearchRows = 20;

// A date that reads in one order alone, where it was found.
struct OrderExample
{
    std::string text;
    const char *column = nullptr;
    std::size_t row = 0;
    bool found() const { return column != nullptr; }
};

} // namespace

struct ClassListStream::State
{
    ClassListOptions options;
    age::ClassListReading reading;
    std::unique_ptr<CsvRowWriter> writer;
    ClassListRowSink *rows = nullptr;
    bool testDateForAll = false;

    // Before the reader starts: the bytes up to the end of the header line,
    // which the separator is found from, and how far they have been looked
    // through for it.
    bool started = false;
    std::string pending;
    std::size_t scanned = 0;
    // Where the header line starts, past the empty lines before it.
    std::size_t lineStart = 0;
    bool quoted = false;
    bool byteOrderMark = false;
    char delimiter = ',';
    char outputDelimiter = ',';
    std::unique_ptr<CsvReader> reader;
    // Fed rows of cells (feedRow), not text: the header is looked for among
    // the first rows, and why the first of them is not one kept.
    bool cellRows = false;
    std::size_t rowsAboveHeader = 0;
    std::size_t headerRow = 0;
    std::string headerProblem;
    std::vector<std::string_view> rowFields;

    // The run has ended early: problem says why.
    bool ended = false;
    std::string problem;
    // Nothing is released before the first row is checked, nor while rows
    // were read in an order no date has confirmed.
    bool released = false;
    bool orderConfirmed = false;
    bool readEitherWay = false;
    // A date read only in another order than the one chosen: the list is
    // stopped, and the rest is only looked through for the order that fits.
    bool stopped = false;
    bool allFitDayFirst = true;
    bool allFitMonthFirst = true;
    OrderExample dayFirstOnly;
    OrderExample monthFirstOnly;

    std::size_t width = 0;
    std::size_t record = 0;
    std::size_t rowCount = 0;
    std::size_t refused = 0;
    std::size_t firstRefusedRow = 0;
    std::string firstRefusal;
    std::optional<age::ClassListColumns> columns;
    std::vector<UnusedColumn> unused;
    std::vector<std::string> unusedNames;
    age::ClassListResult result;
    std::vector<std::string_view> cells;

    const age::Words &words() const { return options.words ? *options.words : age::englishWords(); }
    std::string text(const char *source) const { return words().text("ClassList", source); }

    void fail(std::string why)
    {
        if (ended)
            return;
        ended = true;
        problem = std::move(why);
        if (!released)
            rows->discard();
    }

    // Whether the header line is all in pending (or the input has ended),
    // so that the byte-order mark and the separator can be decided.
    bool headerLineIn(bool atEnd, std::size_t &lineLength, std::size_t &from)
    {
        if (!atEnd && pending.size() < kByteOrderMark.size() && kByteOrderMark.starts_with(pending))
            return false;
        from = pending.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
        scanned = std::max(scanned, from);
        lineStart = std::max(lineStart, from);
        // As detectDelimiter looks for it: the first line end outside quotes,
        // past any empty lines before the header.
        for (; scanned < pending.size(); ++scanned) {
            const char c = pending[scanned];
            if (c == '"') {
                quoted = !quoted;
            } else if (!quoted && (c == '\r' || c == '\n')) {
                if (scanned == lineStart) {
                    lineStart = scanned + 1;
                    continue;
                }
                lineLength = scanned - lineStart;
                from = lineStart;
                return true;
            }
        }
        lineLength = pending.size() - lineStart;
        from = lineStart;
        return atEnd;
    }

    void start(bool atEnd)
    {
        std::size_t lineLength = 0;
        std::size_t headerStart = 0;
        if (!headerLineIn(atEnd, lineLength, headerStart))
            return;
        started = true;
        // libcsv would keep the mark in the first header.
        byteOrderMark = pending.starts_with(kByteOrderMark);
        std::string_view text(pending);
        const std::string_view headerLine = text.substr(headerStart, lineLength);
        if (byteOrderMark)
            text.remove_prefix(kByteOrderMark.size());
        if (const TextProblem problem = textProblem(headerLine); problem != TextProblem::None) {
            fail(this->text(textProblemMessage(problem)));
            return;
        }
        delimiter = options.delimiter.value_or(detectDelimiter(headerLine));
        outputDelimiter = options.outputDelimiter.value_or(delimiter);
        if (writer) {
            writer->delimiter = outputDelimiter;
            writer->byteOrderMark = byteOrderMark;
        }
        const QuoteRule quotes = options.looseQuotes || delimiter == '\t' ? QuoteRule::Loose : QuoteRule::Strict;
        // The rows are read as views of the text: nothing copied.
        reader = std::make_unique<CsvReader>(
            delimiter, [this](CsvRecord &record) { onRecord(record); }, false, quotes);
        const bool read = reader->feed(text);
        pending.clear();
        pending.shrink_to_fit();
        if (!read)
            readingFailed();
    }

    std::string readerProblem() const
    {
        const std::string &why = reader->problem();
        return text(why == kQuoteOutOfPlace ? kQuoteOutOfPlace : kTooLarge);
    }

    void readingFailed()
    {
        if (ended)
            return;
        if (!released) {
            fail(readerProblem());
            return;
        }
        // The rows before stay written; the problem says where reading
        // stopped.
        fail(age::fill(text(TEMPELLO_TEXT("ClassList", "row %1: %2; the rows before it are written")),
                       {std::to_string(record + 1), readerProblem()}));
    }

    void release()
    {
        if (ended || stopped || released || rowCount == 0)
            return;
        released = true;
        rows->release();
        if (writer && writer->failed)
            fail("cannot write the output");
    }

    std::string example(const OrderExample &found) const
    {
        return age::fill(text(TEMPELLO_TEXT("ClassList", "%1 \"%2\" in row %3")),
                         {text(found.column), found.text, std::to_string(found.row)});
    }

    // What a date in the other order says: both kinds of date when the list
    // has both, else the one that reads only in another order than chosen.
    std::string conflictText() const
    {
        if (dayFirstOnly.found() && monthFirstOnly.found())
            return mixedExamples();
        const OrderExample &found = dayFirstOnly.found() ? dayFirstOnly : monthFirstOnly;
        const age::DateOrder order = dayFirstOnly.found() ? age::DateOrder::DayMonthYear : age::DateOrder::MonthDayYear;
        return age::fill(text(TEMPELLO_TEXT("ClassList", "%1 \"%2\" reads only as %3, not in the order chosen")),
                         {found.column ? text(found.column) : std::string(), found.text,
                          age::dateOrderName(order, words())});
    }

    std::string mixedExamples() const
    {
        return age::fill(text(TEMPELLO_TEXT("ClassList", "%1 reads only as day-month-year, %2 only as "
                                                         "month-day-year")),
                         {example(dayFirstOnly), example(monthFirstOnly)});
    }

    // What the row's dates tell of the order: stops the list when a date
    // reads only in another order than the one chosen (or, with none
    // chosen, when the list's dates read in two orders).
    void weighOrder(const age::ClassListOrderEvidence &evidence)
    {
        if (!evidence.dayFirstOnly.empty() && !dayFirstOnly.found())
            dayFirstOnly = {std::string(evidence.dayFirstOnly), evidence.dayFirstColumn, record};
        if (!evidence.monthFirstOnly.empty() && !monthFirstOnly.found())
            monthFirstOnly = {std::string(evidence.monthFirstOnly), evidence.monthFirstColumn, record};
        const std::optional<age::DateOrder> chosen = reading.order;
        bool conflict = false;
        if (chosen == age::DateOrder::DayMonthYear) {
            conflict = !evidence.monthFirstOnly.empty();
            orderConfirmed = orderConfirmed || !evidence.dayFirstOnly.empty();
        } else if (chosen == age::DateOrder::MonthDayYear) {
            conflict = !evidence.dayFirstOnly.empty();
            orderConfirmed = orderConfirmed || !evidence.monthFirstOnly.empty();
        } else {
            conflict = dayFirstOnly.found() && monthFirstOnly.found();
        }
        readEitherWay = readEitherWay || evidence.readEitherWay;
        if (!conflict)
            return;
        if (released) {
            // The rows let out so far were read without doubt (year first,
            // or in the one order they fit); from here on the list reads
            // otherwise.
            fail(age::fill(text(TEMPELLO_TEXT("ClassList", "row %1: %2; the rows before it are written")),
                           {std::to_string(record), conflictText()}));
            return;
        }
        stopped = true;
        // The dates seen so far count for the order that fits them all.
        allFitDayFirst = !monthFirstOnly.found();
        allFitMonthFirst = !dayFirstOnly.found();
        rows->discard();
    }

    // A stopped list's dates, looked through for the order that fits them.
    void lookThrough(const std::vector<std::string_view> &fields)
    {
        const auto look = [&](std::optional<std::size_t> column, const char *name) {
            if (!column || *column >= fields.size())
                return;
            const std::string_view value = fields[*column];
            if (isBlankText(value))
                return;
            const unsigned fits = age::classListDateFits(value);
            if (fits == age::kFitsYearFirst || fits == 0)
                return;
            allFitDayFirst = allFitDayFirst && (fits & age::kFitsDayFirst);
            allFitMonthFirst = allFitMonthFirst && (fits & age::kFitsMonthFirst);
            if (fits == age::kFitsDayFirst && !dayFirstOnly.found())
                dayFirstOnly = {std::string(value), name, record};
            if (fits == age::kFitsMonthFirst && !monthFirstOnly.found())
                monthFirstOnly = {std::string(value), name, record};
        };
        look(columns->birth, TEMPELLO_TEXT("ClassList", "Date of birth"));
        if (!testDateForAll)
            look(columns->test, TEMPELLO_TEXT("ClassList", "Date of testing"));
        look(columns->dueDate, TEMPELLO_TEXT("ClassList", "Due date"));
    }

    std::string stoppedProblem() const
    {
        const bool dayFirst = dayFirstOnly.found() && allFitDayFirst && reading.order != age::DateOrder::DayMonthYear;
        const bool monthFirst = monthFirstOnly.found() && allFitMonthFirst
                                && reading.order != age::DateOrder::MonthDayYear;
        if (dayFirst != monthFirst) {
            const age::DateOrder fits = dayFirst ? age::DateOrder::DayMonthYear : age::DateOrder::MonthDayYear;
            return age::fill(text(TEMPELLO_TEXT("ClassList", "The dates of this list read as %1 (%2), not in the "
                                                             "order chosen: choose %3. No age was worked out.")),
                             {age::dateOrderName(fits, words()), example(dayFirst ? dayFirstOnly : monthFirstOnly),
                              options.orderChoices[static_cast<std::size_t>(fits)]});
        }
        return age::fill(text(TEMPELLO_TEXT("ClassList", "The dates of this list are written in more than one "
                                                         "order: %1. No age was worked out.")),
                         {conflictText()});
    }

    void lookAtUnused(const std::vector<std::string_view> &fields)
    {
        if (rowCount > kLookedAtRows)
            return;
        for (UnusedColumn &column : unused) {
            if (column.index >= fields.size() || isBlankText(fields[column.index]))
                continue;
            const std::string_view value = fields[column.index];
            ++column.filled;
            if (age::looksLikeGestationalAge(value))
                ++column.gestations;
            else if (age::classListDateFits(value) != 0)
                ++column.dates;
        }
    }

    bool plainHasNoOtherSeparator(std::string_view line) const
    {
        for (const char c : {',', ';', '\t'}) {
            if (c != delimiter && std::memchr(line.data(), c, line.size()))
                return false;
        }
        return true;
    }

    void onRecord(CsvRecord &csv) { onFields(csv.views, csv.plain, csv.lineEnd); }

    // A record of the CSV reader, or a row of cells: its fields, its line
    // when it can be written back as it is, and what ended it.
    void onFields(const std::vector<std::string_view> &fields, std::string_view plain, int lineEnd)
    {
        if (ended)
            return;
        ++record;
        if (!columns) {
            if (fields.empty())
                return;
            if (!cellRows) {
                onHeader(fields, lineEnd, false);
                return;
            }
            // Rows of cells: a title above the header is passed over.
            if (!onHeader(fields, lineEnd, true) && ++rowsAboveHeader > kHeaderSearchRows)
                fail(headerProblem);
            return;
        }
        const bool blank = std::all_of(fields.begin(), fields.end(),
                                       [](std::string_view field) { return isBlankText(field); });
        if (stopped) {
            if (!blank)
                lookThrough(fields);
            return;
        }

        // The row's own cells up to the header's width, filled out; the
        // cells past it (empty ones at the end dropped) go after the
        // results.
        std::size_t count = fields.size();
        while (count > width && isBlankText(fields[count - 1]))
            --count;
        cells.assign(fields.begin(), fields.begin() + std::ptrdiff_t(std::min(count, width)));
        cells.resize(width);
        const std::span<const std::string_view> extra = count > width
                                                            ? std::span<const std::string_view>(fields.data() + width,
                                                                                                count - width)
                                                            : std::span<const std::string_view>();

        if (blank) {
            result.outcome = age::ClassListResult::Outcome::Blank;
            result.notes.clear();
            result.error.clear();
            rows->row(record, cells, {}, {}, result);
            return;
        }

        ++rowCount;
        const TextProblem textual = plain.empty() ? textProblemOf(fields) : textProblem(plain);
        if (textual != TextProblem::None) {
            // The first row decides whether the list is text at all.
            if (!released && rowCount == 1) {
                fail(text(textProblemMessage(textual)));
                return;
            }
            result.outcome = age::ClassListResult::Outcome::Refused;
            result.notes.clear();
            result.error = text(rowTextProblem(textual));
        } else {
            const age::ClassListRowView row{fieldOr(fields, columns->birth),
                                            testDateForAll ? std::string_view(options.testDate)
                                                           : fieldOr(fields, columns->test),
                                            fieldOr(fields, columns->gestationalAge),
                                            fieldOr(fields, columns->dueDate)};
            age::ClassListOrderEvidence evidence;
            age::computeClassListRow(reading, row, result, words(), &evidence);
            weighOrder(evidence);
            if (ended)
                return;
            if (stopped) {
                lookThrough(fields);
                return;
            }
        }
        lookAtUnused(fields);
        if (count > width) {
            const std::string note = words().count(
                "ClassList",
                TEMPELLO_COUNT("ClassList",
                               "This row is %n cell(s) wider than the header: the extra cells follow the last column."),
                std::int64_t(count - width));
            result.notes += (result.notes.empty() ? "" : " ") + note;
        } else if (fields.size() < width && !cellRows) {
            // A sheet's row ends at its last cell that holds anything: only
            // a text's line can be short.
            result.notes += (result.notes.empty() ? "" : " ")
                            + text(TEMPELLO_TEXT("ClassList", "This row has fewer cells than the header: the "
                                                              "missing ones are taken as empty."));
        }
        if (result.refused() && ++refused == 1) {
            firstRefusedRow = record;
            firstRefusal = result.error;
        }

        // A line without quotes or other separators is written back as it
        // is.
        std::string_view writtenPlain;
        if (!plain.empty() && fields.size() == width && outputDelimiter == delimiter && plainHasNoOtherSeparator(plain))
            writtenPlain = plain;
        rows->row(record, cells, extra, writtenPlain, result);
        if (writer && writer->failed) {
            fail("cannot write the output");
            return;
        }
        if (!orderConfirmed && readEitherWay)
            return;
        release();
    }

    // The header's cells, or (when tryOnly) a row that may be one: false
    // when its cells do not name the columns, the first such row's message
    // kept for a list where no row does.
    bool onHeader(const std::vector<std::string_view> &fields, int lineEnd, bool tryOnly)
    {
        if (const TextProblem textual = textProblemOf(fields); textual != TextProblem::None) {
            fail(text(textProblemMessage(textual)));
            return false;
        }
        const std::vector<std::string> headers(fields.begin(), fields.end());
        auto found = age::findClassListColumns(headers, testDateForAll, words(), options.columns);
        if (auto *message = std::get_if<std::string>(&found)) {
            if (!tryOnly)
                fail(std::move(*message));
            else if (headerProblem.empty())
                headerProblem = std::move(*message);
            return false;
        }
        columns = std::get<age::ClassListColumns>(found);
        headerRow = record;
        if (writer && lineEnd == '\r')
            writer->lineEnd = "\r\n";
        width = fields.size();
        for (std::size_t i = 0; i < headers.size(); ++i) {
            if (!columns->uses(i) || (testDateForAll && columns->test == i)) {
                unused.push_back({i, headers[i]});
                unusedNames.push_back(headers[i]);
            }
        }
        rows->header(fields, age::resultHeaders(words(), fields.data(), fields.size()));
        return true;
    }
};

ClassListStream::ClassListStream(const ClassListOptions &options, std::int64_t currentYear, Sink sink,
                                 std::size_t bufferSize)
    : state_(std::make_unique<State>())
{
    state_->options = options;
    state_->writer = std::make_unique<CsvRowWriter>(std::move(sink), bufferSize);
    state_->writer->decimalSeparator = state_->words().decimalSeparator();
    state_->rows = state_->writer.get();
    state_->reading = {currentYear, options.order};
    state_->testDateForAll = !options.testDate.empty();
}

ClassListStream::ClassListStream(const ClassListOptions &options, std::int64_t currentYear, ClassListRowSink &rows)
    : state_(std::make_unique<State>())
{
    state_->options = options;
    state_->rows = &rows;
    state_->reading = {currentYear, options.order};
    state_->testDateForAll = !options.testDate.empty();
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

bool ClassListStream::feedRow(std::size_t rowNumber, std::span<const std::string_view> cells)
{
    State &state = *state_;
    if (state.ended || (state.started && !state.cellRows))
        return !state.ended;
    if (!state.started) {
        state.started = true;
        state.cellRows = true;
        if (state.writer)
            state.writer->delimiter = state.outputDelimiter = state.options.outputDelimiter.value_or(',');
    }
    if (rowNumber <= state.record)
        rowNumber = state.record + 1;
    // The rows between two rows of cells are blank rows of the list.
    if (state.columns) {
        state.rowFields.clear();
        while (!state.ended && state.record + 1 < rowNumber)
            state.onFields(state.rowFields, {}, -1);
    }
    state.record = rowNumber - 1;
    state.rowFields.assign(cells.begin(), cells.end());
    state.onFields(state.rowFields, {}, -1);
    return !state.ended;
}

std::size_t ClassListStream::headerRow() const
{
    return state_->headerRow;
}

std::size_t ClassListStream::rowsAboveHeader() const
{
    return state_->columns ? state_->rowsAboveHeader : 0;
}

ClassListStatus ClassListStream::finish()
{
    State &state = *state_;
    if (!state.ended && !state.columns && state.cellRows && !state.headerProblem.empty())
        state.fail(state.headerProblem);
    if (!state.ended && !state.started)
        state.start(true);
    if (!state.ended && state.reader && !state.reader->finish())
        state.readingFailed();
    if (!state.ended && !state.columns)
        state.fail(state.text(TEMPELLO_TEXT("ClassList", "it has no rows")));
    if (!state.ended && state.rowCount == 0)
        state.fail(state.text(TEMPELLO_TEXT("ClassList", "it has a header line but no rows")));
    if (!state.ended && state.stopped)
        state.fail(state.stoppedProblem());
    // Rows that no date could settle the order of: the order chosen stands.
    state.release();
    if (state.writer)
        state.writer->flush();
    if (!state.ended && state.writer && state.writer->failed)
        state.fail("cannot write the output");
    if (state.ended)
        return ClassListStatus::Unreadable;
    return state.refused > 0 ? ClassListStatus::SomeRefused : ClassListStatus::AllComputed;
}

const std::string &ClassListStream::problem() const
{
    return state_->problem;
}

bool ClassListStream::outputFailed() const
{
    return state_->writer && state_->writer->failed;
}

bool ClassListStream::wroteAny() const
{
    return state_->writer && state_->writer->wrote;
}

std::size_t ClassListStream::rowCount() const
{
    return state_->rowCount;
}

std::size_t ClassListStream::refusedCount() const
{
    return state_->refused;
}

std::size_t ClassListStream::firstRefusedRow() const
{
    return state_->firstRefusedRow;
}

const std::string &ClassListStream::firstRefusal() const
{
    return state_->firstRefusal;
}

const std::vector<std::string> &ClassListStream::unusedColumns() const
{
    return state_->unusedNames;
}

std::vector<std::string> ClassListStream::warnings() const
{
    std::vector<std::string> said;
    const State &state = *state_;
    for (const UnusedColumn &column : state.unused) {
        const bool gestation = age::soundsLikeGestation(column.header)
                               || (column.gestations > 0 && 2 * column.gestations >= column.filled);
        const bool dates = column.dates > 0 && 2 * column.dates >= column.filled;
        if (gestation)
            said.push_back(age::fill(state.text(TEMPELLO_TEXT("ClassList", "Column \"%1\" is not used, though it "
                                                                           "looks like a gestational age or a due "
                                                                           "date: name it \"gestational age\" or "
                                                                           "\"due date\" to have it used.")),
                                     {column.header}));
        else if (dates && !(state.testDateForAll && state.columns->test == column.index))
            said.push_back(age::fill(state.text(TEMPELLO_TEXT("ClassList", "Column \"%1\" is not used, though it "
                                                                           "holds dates.")),
                                     {column.header}));
    }
    return said;
}

const std::optional<age::ClassListColumns> &ClassListStream::columns() const
{
    return state_->columns;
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

ListHeader readListHeader(std::string_view text, std::optional<char> delimiter, bool looseQuotes)
{
    ListHeader header;
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    while (!text.empty() && (text.front() == '\r' || text.front() == '\n'))
        text.remove_prefix(1);
    bool quoted = false;
    std::size_t end = 0;
    for (; end < text.size(); ++end) {
        if (text[end] == '"')
            quoted = !quoted;
        else if (!quoted && (text[end] == '\r' || text[end] == '\n'))
            break;
    }
    const std::string_view line = text.substr(0, end);
    if (end < text.size() && text[end] == '\r')
        header.lineEnd = "\r\n";
    header.delimiter = delimiter.value_or(detectDelimiter(line));
    header.text = textProblem(line) == TextProblem::None;
    if (!header.text)
        return header;
    const QuoteRule quotes = looseQuotes || header.delimiter == '\t' ? QuoteRule::Loose : QuoteRule::Strict;
    readCsv(
        line, header.delimiter,
        [&header](CsvRecord &record) {
            if (header.cells.empty())
                header.cells.assign(record.views.begin(), record.views.end());
        },
        quotes);
    return header;
}

void appendResultRow(std::string &out, std::span<const std::string_view> cells,
                     std::span<const std::string_view> extraCells, const age::ClassListResult &result, char delimiter,
                     char decimalSeparator, std::string_view lineEnd)
{
    OutputBuffer buffer(256);
    writeRow(buffer, cells, extraCells, {}, result, delimiter, decimalSeparator, lineEnd);
    out.append(buffer.view());
}

void appendResultHeader(std::string &out, std::span<const std::string_view> cells,
                        const std::array<std::string, age::kResultColumns.size()> &resultHeaders, char delimiter,
                        std::string_view lineEnd)
{
    OutputBuffer buffer(256);
    writeHeader(buffer, cells, resultHeaders, delimiter, lineEnd);
    out.append(buffer.view());
}

} // namespace batch
