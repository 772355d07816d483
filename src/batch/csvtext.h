#pragma once

// CSV as spreadsheets save it, read with libcsv (RFC 4180): comma or
// semicolon, quoted fields with separators, doubled quotes and line breaks,
// CRLF or LF, UTF-8 with or without a byte-order mark. Kept out of the age
// library, which the web page builds without libcsv.

#include "age/words.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace batch {

inline constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// What keeps bytes from being UTF-8 text: the first NUL byte, or else a
// sequence UTF-8 does not allow (cut short, overlong, a surrogate, past
// U+10FFFF).
enum class TextProblem { None, NulByte, NotUtf8 };
TextProblem textProblem(std::string_view bytes);

// The problem as a sentence about the whole input, in English source text
// for the catalogs (context "ClassList"): "it is not a text file", "it is
// not UTF-8 text"; null for none.
const char *textProblemMessage(TextProblem problem);

// Why the bytes are not UTF-8 text (a NUL byte, or a sequence UTF-8 does not
// allow), or none.
std::optional<std::string> whyNotText(std::string_view bytes);

// Why a reader stops, as English source texts for the catalogs (context
// "ClassList").
inline constexpr const char *kQuoteOutOfPlace = TEMPELLO_TEXT("ClassList", "it is not CSV: a quote is out of place "
                                                                           "(a quoted field must end in a quote, "
                                                                           "and a quote inside one is written twice)");
inline constexpr const char *kTooLarge = TEMPELLO_TEXT("ClassList", "it is too large to read");

// The separator of the header line, counted outside quotes: a semicolon when
// it has more semicolons than commas (spreadsheets write them where the comma
// is the decimal separator), a tab when it has more tabs than either, else a
// comma.
char detectDelimiter(std::string_view text);

struct CsvRecord
{
    // An empty line gives a record without fields: a spreadsheet's blank
    // row, which keeps the rows after it at their numbers.
    std::vector<std::string> fields;
    // What ended the record's line: '\r', '\n', or -1 at the end of the text.
    int lineEnd = -1;
    // The record's line as it was, when it had no quotes: its fields joined
    // by the separator, which is also how they are written back. Empty for a
    // record with quotes (or one read at the end of the text).
    std::string_view plain;
    // The fields as views, good during the call: into the line when it is
    // plain, into fields otherwise. A reader that does not keep strings
    // leaves fields empty for a plain line, and copies nothing.
    std::vector<std::string_view> views;
};

// How quotes are read. Strict: as RFC 4180 (and libcsv) reads them, a quote
// out of place stops the reading. Loose: as spreadsheets' clipboards and
// tab-separated text write them, unquoted: a quote opens a field only at the
// field's start and only when a closing quote ends that field; any other
// quote is an ordinary character ("Liam "Bud" O'Brien").
enum class QuoteRule { Strict, Loose };

// Every record in order (an empty line a record without fields), fields as
// they are (blanks kept). A message when the quotes are out of place.
std::optional<std::string> readCsv(std::string_view text, char delimiter,
                                   const std::function<void(CsvRecord &)> &onRecord,
                                   QuoteRule quotes = QuoteRule::Strict);

// The same, read piece by piece as the bytes come: a record is handed on as
// soon as its line is complete, and only the record being read is kept. The
// record handed on is the reader's own, emptied again after the call (its
// fields' room kept for the next one).
//
// A line without quotes is split at its separators here, which is all libcsv
// would do with it, and many times quicker; a record with quotes, and the end
// of the text, go to libcsv. A record with quotes that is not complete after
// 64 KiB, or a line that long without a line end, hands the rest of the text
// to libcsv alone, so that what is kept stays bounded.
class CsvReader
{
public:
    CsvReader(char delimiter, std::function<void(CsvRecord &)> onRecord, bool keepStrings = true,
              QuoteRule quotes = QuoteRule::Strict);
    ~CsvReader();
    CsvReader(const CsvReader &) = delete;
    CsvReader &operator=(const CsvReader &) = delete;

    // The next bytes. False once the quotes are out of place (problem() says
    // so): nothing after that is read.
    bool feed(std::string_view bytes);
    // The end of the text: the last record when no line end closed it. False
    // when a quoted field was still open.
    bool finish();
    // Why the text could not be read; empty while it could.
    const std::string &problem() const { return problem_; }

private:
    struct State;
    std::unique_ptr<State> state_;
    std::string problem_;
};

// Whether a field needs quotes to come back as the same cell in any
// spreadsheet, whatever separators it ticks on import: it holds a comma, a
// semicolon, a tab, a quote, a CR or an LF.
bool needsQuotes(std::string_view field);

// A field as CSV: quoted, its quotes doubled, when it needs quotes.
std::string csvField(std::string_view field, char delimiter);

// The same, added to the end of out.
void appendCsvField(std::string &out, std::string_view field, char delimiter);

} // namespace batch
