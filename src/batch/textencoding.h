#pragma once

// A list's bytes as UTF-8 text, whatever spreadsheets saved them as: UTF-8
// (with or without a byte-order mark), UTF-16 with a byte-order mark (Excel's
// "Unicode text"), or else Windows-1252, which Excel's plain "CSV" and most
// school systems on Windows write. Decoded by the platform (iconv, or
// Windows' own code pages), not by tables of ours.

#include <string>
#include <string_view>

namespace batch {

enum class TextEncoding { Utf8, Utf16, Windows1252 };

struct DecodedText
{
    // UTF-8, with a byte-order mark when the bytes had one or were decoded
    // from another encoding (so that the list written back says UTF-8 to a
    // spreadsheet); the bytes as they were for UTF-8 and for a file with a
    // NUL byte that is not UTF-16, which the reader then refuses.
    std::string text;
    TextEncoding encoding = TextEncoding::Utf8;
    // The platform could not decode it: the bytes are left as they were.
    bool failed = false;
};

DecodedText decodeText(std::string bytes);

// What the status line says once about an encoding other than UTF-8, as an
// English source text for the catalogs (context "ClassList"); null for UTF-8.
const char *encodingNotice(TextEncoding encoding);

} // namespace batch
