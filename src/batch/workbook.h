#pragma once

// Class lists kept as spreadsheet workbooks: an Office Open XML workbook
// (.xlsx) or an OpenDocument spreadsheet (.ods), read sheet row by sheet row
// into the texts the class list reads. The zip is opened with libzip and its
// XML parts read with expat as they inflate; nothing here parses zip or XML
// itself. Plain C++, no Qt.

#include "age/words.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace batch {

enum class WorkbookKind { Xlsx, Ods };

// What the bytes are, by their first bytes: a zip (an .xlsx or .ods is one),
// or an OLE compound file (an old .xls, or an .xlsx saved with a password).
bool looksLikeZip(std::string_view bytes);
bool looksLikeCompoundFile(std::string_view bytes);
// Either: the bytes are to be read as a workbook, not as text.
bool looksLikeWorkbook(std::string_view bytes);

struct WorkbookCell
{
    enum class Kind { Empty, Text, Number, Date, Boolean };
    Kind kind = Kind::Empty;
    // What the class list reads: a text as it is, a number as its shortest
    // exact decimal ("32.3"), a date as "2016-02-29" (year first, which the
    // class list reads in any order chosen), a boolean as TRUE or FALSE.
    std::string text;
    // A number's value, or a date's serial on the 1900 date system (whole
    // days: the date alone, whatever time of day the cell held).
    double number = 0;
    // A date's number format as a workbook writes it ("dd.mm.yy"); empty
    // for a built-in one, whose index is builtInFormat.
    std::string format;
    int builtInFormat = 0;
};

struct WorkbookRow
{
    // As the sheet numbers it, the first row being 1. Rows with no cell
    // that holds anything are not handed on.
    std::size_t number = 0;
    // Up to the last cell that holds anything.
    std::vector<WorkbookCell> cells;
};

// How much the parts of a workbook may expand to, counted as they are
// inflated (the sizes a zip's directory gives are not trusted): past it,
// the workbook is refused as a zip bomb would be.
struct WorkbookLimits
{
    std::uint64_t partBytes = std::uint64_t(200) << 20;
    std::uint64_t totalBytes = std::uint64_t(400) << 20;
    // Cells a row and rows a sheet may hold (an .ods repeats an empty row or
    // cell to the sheet's end, which counts only when something follows).
    std::size_t columns = 16384;
    std::size_t rows = 1048576;
};

struct WorkbookRead
{
    // Why the workbook could not be read, in the language asked for; empty
    // when it was.
    std::string problem;
    WorkbookKind kind = WorkbookKind::Xlsx;
    // Every sheet's name in the workbook's order, and the one read.
    std::vector<std::string> sheetNames;
    std::string sheet;
    // The sheet's hidden columns (0 for A), which are read like the others.
    std::vector<std::size_t> hiddenColumns;
    // Whether the .xlsx counts its dates from 1904.
    bool date1904 = false;
    // Whether onRow asked to stop.
    bool stopped = false;
};

// Reads the sheet named (the first when the name is empty), handing each row
// on as it is read; onRow returns false to stop. The problem names what is
// wrong in the language of words (English when null): not a workbook, a
// damaged zip or XML, an encrypted or old Excel file, a part past the limits,
// no sheet of that name (naming those there are). Rows handed on before a
// problem was found are not taken back: a caller that must not write
// anything then keeps what it writes provisional.
WorkbookRead readWorkbook(std::string_view bytes, std::string_view sheet,
                          const std::function<bool(const WorkbookRow &)> &onRow, const age::Words *words = nullptr,
                          const WorkbookLimits &limits = {});

// The sheets' names alone, for a choice among them; the problem as above.
WorkbookRead workbookSheets(std::string_view bytes, const age::Words *words = nullptr,
                            const WorkbookLimits &limits = {});

// What a reader of the list is told about how the workbook was read, in the
// language of words: the sheet read when there are others, the rows passed
// over above the header (headerRow, as the sheet numbers it; 0 for none),
// the hidden columns read up to the list's width.
std::vector<std::string> workbookNotes(const WorkbookRead &read, std::size_t headerRow, std::size_t width,
                                       const age::Words *words = nullptr);

// A column's letters: "A" for 0, "AA" for 26.
std::string columnLetters(std::size_t column);

// A date serial as the text the class list reads: "1900-03-01" for 61 on the
// 1900 system (which counts a 29 February 1900 that never was, as the serial
// 60, and gives it as "1900-02-29" so that it is refused as the date it is
// not), counted from 1 January 1904 as 0 on the 1904 system. Empty for a
// serial before the first day or past the year 9999.
std::string serialDateText(double serial, bool date1904);
// Whether an .xlsx number format shows a date: the built-in date and time
// formats (14 to 22, 45 to 47), and a format of the workbook's own with a
// day, month or year outside quotes and brackets.
bool isDateFormat(int builtInFormat, std::string_view formatCode);
// A number's shortest text that reads back as the same number: "32.3",
// "3", "-0.5", "1e+21".
std::string shortestNumberText(double value);

} // namespace batch
