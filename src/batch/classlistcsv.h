#pragma once

// A class list as CSV in, the same CSV out with each row's result columns and
// error column after its own: what tempello-batch does, apart from files and
// arguments.

#include "age/datetext.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace batch {

struct ClassListOptions
{
    // One date of testing for every row, as typed; empty for a column of them.
    std::string testDate;
    std::optional<age::DateOrder> order;
    // None: found from the header line.
    std::optional<char> delimiter;
    // The language of the result columns' names, the refusals, the notes
    // and the decimal years: English when none.
    const age::Words *words = nullptr;
};

// The exit statuses: every row computed, some refused, nothing read.
enum class ClassListStatus { AllComputed = 0, SomeRefused = 1, Unreadable = 2 };

struct ClassListRun
{
    ClassListStatus status = ClassListStatus::AllComputed;
    // The result CSV; empty when the input could not be read.
    std::string output;
    // Why the input could not be read.
    std::string problem;
};

// A class list read as its bytes come and written row by row, each row as
// soon as its record is complete: what it keeps is the header, the record
// being read and a buffer of output, however long the list.
//
// Every record after the header is a row, in order, with its fields as they
// were (a short one filled out with empty fields to the header's width). The
// output keeps the input's separator, line ends and byte-order mark.
//
// Nothing is written before the header and the first row are read and
// checked: a problem up to there (bytes that are not UTF-8 text, a missing
// column, a quote out of place, no rows) leaves the output empty and the list
// Unreadable. Past the first row, a row whose bytes are not UTF-8 text is
// refused (its message in the Error column) and the rows go on; a quote out
// of place ends the reading: the rows before it stay written and the status
// is Unreadable, with the row number in the problem.
class ClassListStream
{
public:
    // Takes the output in pieces of up to about bufferSize bytes; false when
    // it could not be written, which ends the run.
    using Sink = std::function<bool(std::string_view)>;

    ClassListStream(const ClassListOptions &options, std::int64_t currentYear, Sink sink,
                    std::size_t bufferSize = 1 << 18);
    ~ClassListStream();
    ClassListStream(const ClassListStream &) = delete;
    ClassListStream &operator=(const ClassListStream &) = delete;

    // The next bytes of the input, cut anywhere (inside a field, a line end,
    // a byte-order mark or a UTF-8 sequence). False once the run has ended
    // early: the input cannot be read, or the output cannot be written.
    bool feed(std::string_view bytes);
    // The end of the input: the last record, and what output is still held.
    ClassListStatus finish();

    // Why the input could not be read (or the output written); empty while
    // it can.
    const std::string &problem() const;
    // Whether the problem is the output's: it could not be written.
    bool outputFailed() const;
    // Whether any output has gone to the sink.
    bool wroteAny() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The same on a whole text, the output gathered into one string (empty when
// the list is Unreadable, whatever was read before the problem): for the
// window and the page, which hold the list in memory anyway.
ClassListRun runClassList(std::string_view input, const ClassListOptions &options, std::int64_t currentYear);

} // namespace batch
