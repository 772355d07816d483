#pragma once

// CSV as spreadsheets save it, read with libcsv (RFC 4180): comma or
// semicolon, quoted fields with separators, doubled quotes and line breaks,
// CRLF or LF, UTF-8 with or without a byte-order mark. Kept out of the age
// library, which the web page builds without libcsv.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace batch {

inline constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// Why the bytes are not UTF-8 text (a NUL byte, or a sequence UTF-8 does not
// allow), or none.
std::optional<std::string> whyNotText(std::string_view bytes);

// The separator of the header line, counted outside quotes: a semicolon when
// it has more semicolons than commas (spreadsheets write them where the comma
// is the decimal separator), a tab when it has more tabs than either, else a
// comma.
char detectDelimiter(std::string_view text);

struct CsvRecord
{
    std::vector<std::string> fields;
    // What ended the record's line: '\r', '\n', or -1 at the end of the text.
    int lineEnd = -1;
};

// Every record in order, empty lines left out, fields as they are (blanks
// kept). A message when the quotes are out of place.
std::optional<std::string> readCsv(std::string_view text, char delimiter,
                                   const std::function<void(CsvRecord &)> &onRecord);

// A field as CSV: quoted, its quotes doubled, when it holds the separator, a
// quote or a line break.
std::string csvField(std::string_view field, char delimiter);

} // namespace batch
