#pragma once

// A class list as CSV in, each row with its result columns out: what
// tempello-batch does, apart from files and arguments, and what the window
// and the page read their lists with.

#include "age/classlist.h"
#include "age/datetext.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace batch {

struct ClassListOptions
{
    // One date of testing for every row, as typed; empty for a column of them.
    std::string testDate;
    // The order of the list's dates; none reads each date in the one order
    // it fits, and refuses one that fits two.
    std::optional<age::DateOrder> order;
    // None: found from the header line.
    std::optional<char> delimiter;
    // How quotes are read; tab-separated text is always read loosely.
    bool looseQuotes = false;
    // The user's own say over which column is which.
    age::ClassListColumnChoices columns;
    // The language of the result columns' names, the refusals, the notes,
    // the messages and the decimal years: English when none.
    const age::Words *words = nullptr;
    // How the user chooses each order (indexed by age::DateOrder), for the
    // message that stops a list read in the wrong one: "--date-order dmy".
    std::array<std::string, 3> orderChoices = {"--date-order dmy", "--date-order mdy", "--date-order ymd"};
    // The written list's separator: the input's when none.
    std::optional<char> outputDelimiter;
};

// The exit statuses: every row computed, some refused, nothing read.
enum class ClassListStatus { AllComputed = 0, SomeRefused = 1, Unreadable = 2 };

// Where a run's rows go, as they are worked: the CSV writer, the window's
// table, the page's. Rows are handed on at once, but stay provisional until
// release(): a list found later to be read wrongly (its dates in another
// order) is taken back whole with discard().
class ClassListRowSink
{
public:
    virtual ~ClassListRowSink() = default;
    // The list's own header cells and the result columns' headers.
    virtual void header(std::span<const std::string_view> cells,
                        const std::array<std::string, age::kResultColumns.size()> &resultHeaders) = 0;
    // One row: its spreadsheet row number (the header is row 1 when it is
    // the first line), its cells up to the header's width (a short row
    // filled out with empty ones), the cells past the header's width, and
    // its result. `plainLine` is the row's line as it was when it can be
    // written back as it is (no quotes, no separator in a cell), else empty.
    virtual void row(std::size_t rowNumber, std::span<const std::string_view> cells,
                     std::span<const std::string_view> extraCells, std::string_view plainLine,
                     const age::ClassListResult &result) = 0;
    virtual void release() {}
    virtual void discard() {}
};

// A class list read as its bytes come, each row worked and handed to a sink
// as soon as its record is complete.
//
// Nothing is released before the header and the first row are read and
// checked: a problem up to there (bytes that are not text, a missing column,
// a quote out of place, no rows) leaves the sink with nothing and the list
// Unreadable. Rows whose dates could be read in either order are held until
// a date shows the order chosen is right; a date that reads only in another
// order stops the whole list, with a message naming the order that fits
// every date. Past the first row, a quote out of place ends the reading:
// the rows released before it stay and the status is Unreadable, with the
// row number in the problem.
class ClassListStream
{
public:
    // The CSV writer's sink: takes the output in pieces of up to about
    // bufferSize bytes; false when it could not be written, which ends the
    // run.
    using Sink = std::function<bool(std::string_view)>;

    // Writes the list as CSV: every row's own cells, then the result
    // columns, then any cells past the header's width; the input's
    // separator (or options.outputDelimiter), line ends and byte-order mark.
    ClassListStream(const ClassListOptions &options, std::int64_t currentYear, Sink sink,
                    std::size_t bufferSize = 1 << 18);
    // Hands the rows to a sink of the caller's.
    ClassListStream(const ClassListOptions &options, std::int64_t currentYear, ClassListRowSink &rows);
    ~ClassListStream();
    ClassListStream(const ClassListStream &) = delete;
    ClassListStream &operator=(const ClassListStream &) = delete;

    // The next bytes of the input, cut anywhere. False once the run has
    // ended early: the input cannot be read, or the output written.
    bool feed(std::string_view bytes);
    // The next row of a list that comes as cells, not text (a workbook's
    // sheet), with its number as the sheet numbers it: rows left out
    // between two numbers are blank rows of the list. The header is the
    // first row whose cells name the columns: rows above it (a title, the
    // class's name) are passed over, and when none of the first rows is
    // one, the list is Unreadable with the first row's message. Not mixed
    // with feed(). False once the run has ended early.
    bool feedRow(std::size_t rowNumber, std::span<const std::string_view> cells);
    // The header's row number, once found; and how many rows with cells
    // were passed over above it.
    std::size_t headerRow() const;
    std::size_t rowsAboveHeader() const;
    // The end of the input: the last record, and what output is still held.
    ClassListStatus finish();

    // Why the input could not be read (or the output written), in the
    // options' language; empty while it can.
    const std::string &problem() const;
    // Whether the problem is the output's: it could not be written.
    bool outputFailed() const;
    // Whether any output has gone to the sink.
    bool wroteAny() const;

    // The rows worked (blank ones aside) and refused, and the first refusal
    // with its row number.
    std::size_t rowCount() const;
    std::size_t refusedCount() const;
    std::size_t firstRefusedRow() const;
    const std::string &firstRefusal() const;
    // The list's own columns that no result is worked from, by their
    // headers, and warnings about those that look as if they should have
    // been (a gestational age or dates under a header no name matched).
    const std::vector<std::string> &unusedColumns() const;
    std::vector<std::string> warnings() const;
    // The columns used, once the header is read.
    const std::optional<age::ClassListColumns> &columns() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The same on a whole text, the output gathered into one string (empty when
// the list is Unreadable, whatever was read before the problem).
struct ClassListRun
{
    ClassListStatus status = ClassListStatus::AllComputed;
    std::string output;
    std::string problem;
};
ClassListRun runClassList(std::string_view input, const ClassListOptions &options, std::int64_t currentYear);

// A list's header line as the stream finds it (past a byte-order mark and
// any empty lines, up to the first line end outside quotes): the separator
// and line end a saved list keeps, and the header's cells, which the user
// chooses columns among even when the list cannot be worked.
struct ListHeader
{
    std::vector<std::string> cells;
    // Whether the line is text at all (no cells are read when it is not).
    bool text = true;
    char delimiter = ',';
    std::string_view lineEnd = "\n";
};
ListHeader readListHeader(std::string_view text, std::optional<char> delimiter, bool looseQuotes);

// One row as CSV, as the stream writes it: the row's cells, the result
// columns (numbers with the language's decimal separator), the extra cells,
// and the line end. For the window's Save, which writes what its table holds.
void appendResultRow(std::string &out, std::span<const std::string_view> cells,
                     std::span<const std::string_view> extraCells, const age::ClassListResult &result, char delimiter,
                     char decimalSeparator, std::string_view lineEnd);
// The header line likewise.
void appendResultHeader(std::string &out, std::span<const std::string_view> cells,
                        const std::array<std::string, age::kResultColumns.size()> &resultHeaders, char delimiter,
                        std::string_view lineEnd);

} // namespace batch
