// tempello-batch: a class list as CSV or a workbook in, ages out, without a
// window.

#include "age/classlist.h"
#include "age/today.h"
#include "batch/classlistcsv.h"
#include "batch/textencoding.h"
#ifdef TEMPELLO_WORKBOOKS
#include "batch/workbook.h"
#include "batch/workbookwriter.h"
#endif

#include <cstdio>
#include <filesystem>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char *kHelp = R"(Usage: tempello-batch [options] [FILE]

Reads a class list as CSV or as a workbook (.xlsx or .ods) from FILE (or
from standard input when FILE is missing or "-") and writes it to standard
output as CSV, or with --output to a file: every row in the input's
order with all its columns unchanged, followed by the child's age by the
borrowing rule of standardized tests (a fixed 30 days, then 12 months):
Years, Months, Days, Total months, Remaining days, Exact days, Decimal years,
the corrected age (Corrected years, Corrected months, Corrected days) and the
Notes where a gestational age or a due date is given, and an Error column with
the reason a row was refused.

Columns are found by their header names, in any case: "date of birth",
"birth" or "DOB"; "date of testing" or "test date"; "gestational age" (as 34+2,
34, "30 SA + 2 j" or "30+2 SSW") or "due date" (one of them, not both); and
the names each country's lists use (Geburtsdatum, SSW, ET; Date de passation,
SA, DPA; Fecha de aplicacion, SG, FPP...).

A date with a four-digit year first (2016-02-29) is always read. Other dates
are read in the order --date-order gives; without it, a date that fits one
order alone (29.02.2016, 2/29/2016) is read in it and one that fits both
(03/04/2016) is refused, never guessed. A list with dates that read only in
another order than the one given is not read at all, and the message names
the order that fits. A two-digit year (29.02.16) is read in the century that
puts the birth on or before the date of testing, and the row's Notes say so.

The file is UTF-8 text (with or without a byte-order mark), UTF-16 with a
byte-order mark ("Unicode text"), or else read as Windows-1252, separated by
commas, semicolons or tabs (found from the header line), with quoted fields
as spreadsheets save them. The output keeps the separator and line ends; it
is UTF-8, with a byte-order mark when the input had one or was not UTF-8. Any
field holding a comma, a semicolon, a tab, a quote or a line break is quoted,
so that a spreadsheet reads every cell back as it was. Blank rows pass
through. A row wider than the header keeps its extra cells after the Error
column, and its Notes say so.

A workbook is known by its content, whatever its name: an .xlsx (Excel,
LibreOffice Calc and others) or an .ods (LibreOffice Calc). Its first sheet
is read, or the one --sheet names. A date cell is read as the date it holds,
whatever format shows it and whatever the language (the 1900 and the 1904
date systems alike); a date or a number typed as text is read as text is.
Numbers are read as their exact value (32.3, not 32.299999999999997),
formulas as the values last worked out for them, hidden columns like the
others. The header is the first row that names the columns: title rows
above it are passed over, and standard error says so. A workbook that is
damaged, protected by a password, far larger than a class list (past 200 MB
for a part, 400 MB in all, once unpacked) or an old .xls is refused with a
message, and nothing is written.

With --output FILE.xlsx the list is written as a workbook: the list's own
cells with their values (numbers, and dates with their formats, when the
list was a workbook), then the ages as numbers and the decimal years as a
number with two decimals, so that a spreadsheet in any language sorts and
computes with them, and the Notes and Error as text. The header row is bold
and stays in view; a refused row is tinted. Any other FILE gets the CSV.
The file is written under another name beside FILE and takes its name only
once complete: a list that cannot be read leaves FILE as it was.

Options:
  --test-date DATE        one date of testing for every row (a column of
                          dates of testing is then not used), read in the
                          order --date-order gives
  --date-order ORDER      dmy (29.02.2016), mdy (2/29/2016) or ymd
  --delimiter CHAR        the separator: "," or ";" or "tab" (for a
                          workbook, the separator of the CSV written)
  --sheet NAME            the workbook's sheet to read (the first if none)
  --output FILE           write to FILE instead of standard output: a
                          workbook when FILE ends in .xlsx, else CSV
  --help                  show this help and exit

Nothing is written before the header and the first row are read: a list
whose header line or first row is not text or not CSV is not read at all.
Further on, a quote out of place stops the reading there: the rows before it
are written and the status is 2, the row's number on standard error. Rows are
numbered as a spreadsheet numbers them, the header being row 1.

Exit status: 0 when every row was computed, 1 when some rows were refused
(their messages in the Error column, and a summary on standard error), 2 when
the input could not be read or the options are wrong (a message on standard
error, and nothing on standard output but the rows before a quote out of
place). A column that looks like a gestational age or dates but is not used
is named on standard error.

Example:
  tempello-batch --date-order dmy --test-date 2026-03-02 class.csv > ages.csv
  tempello-batch --sheet "Class 3b" --output ages.xlsx class.xlsx
)";

int refuse(const std::string &message)
{
    std::cerr << "tempello-batch: " << message << "\n";
    return 2;
}

std::optional<age::DateOrder> orderNamed(std::string_view name, bool &known)
{
    known = true;
    if (name == "dmy")
        return age::DateOrder::DayMonthYear;
    if (name == "mdy")
        return age::DateOrder::MonthDayYear;
    if (name == "ymd")
        return age::DateOrder::YearMonthDay;
    known = false;
    return std::nullopt;
}

bool endsWithXlsx(const std::string &path)
{
    if (path.size() < 5)
        return false;
    std::string end = path.substr(path.size() - 5);
    for (char &c : end)
        c = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return end == ".xlsx";
}

// A CSV file given with --output: written beside it under another name, and
// renamed once complete.
class CsvFile
{
public:
    explicit CsvFile(const std::string &path)
        : path_(path)
        , temporary_(path + ".part")
    {
        file_ = std::fopen(temporary_.c_str(), "wb");
    }
    ~CsvFile()
    {
        if (file_) {
            std::fclose(file_);
            std::remove(temporary_.c_str());
        }
    }
    bool open() const { return file_ != nullptr; }
    bool write(std::string_view bytes) { return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size(); }
    bool commit()
    {
        const bool closed = std::fclose(file_) == 0;
        file_ = nullptr;
        std::error_code error;
        if (closed)
            std::filesystem::rename(temporary_, path_, error);
        if (!closed || error) {
            std::remove(temporary_.c_str());
            return false;
        }
        return true;
    }

private:
    std::string path_;
    std::string temporary_;
    std::FILE *file_ = nullptr;
};

} // namespace

int main(int argc, char **argv)
{
#ifdef _WIN32
    // The CSV goes through byte for byte: Windows would otherwise turn each
    // "\n" into "\r\n" and stop reading at a Ctrl+Z.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    batch::ClassListOptions options;
    std::string sheet;
    std::string outputPath;
    std::string path;
    bool pathGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        std::string value;
        bool hasValue = false;
        if (argument.starts_with("--")) {
            if (const std::size_t equals = argument.find('='); equals != std::string::npos) {
                value = argument.substr(equals + 1);
                argument.resize(equals);
                hasValue = true;
            }
        }
        const auto takeValue = [&]() {
            if (hasValue)
                return true;
            if (i + 1 >= argc)
                return false;
            value = argv[++i];
            return true;
        };
        if (argument == "--help" || argument == "-h") {
            std::cout << kHelp;
            return 0;
        }
        if (argument == "--test-date") {
            if (!takeValue())
                return refuse("--test-date needs a date, such as 2026-03-02");
            options.testDate = value;
        } else if (argument == "--date-order") {
            bool known = false;
            if (!takeValue() || !(options.order = orderNamed(value, known), known))
                return refuse("--date-order is dmy, mdy or ymd");
        } else if (argument == "--delimiter") {
            if (!takeValue())
                return refuse("--delimiter needs a separator: \",\", \";\" or \"tab\"");
            if (value == "," || value == ";")
                options.delimiter = value[0];
            else if (value == "tab" || value == "\t")
                options.delimiter = '\t';
            else
                return refuse("--delimiter is \",\", \";\" or \"tab\"");
        } else if (argument == "--sheet") {
            if (!takeValue() || value.empty())
                return refuse("--sheet needs a sheet's name");
            sheet = value;
        } else if (argument == "--output") {
            if (!takeValue() || value.empty() || value == "-")
                return refuse("--output needs a file's name");
            outputPath = value;
        } else if (argument.starts_with("-") && argument != "-") {
            return refuse("no option " + argument + " (see --help)");
        } else if (pathGiven) {
            return refuse("one file at a time (see --help)");
        } else {
            path = argument;
            pathGiven = true;
        }
    }
    const std::int64_t currentYear = age::today().year;
    if (!options.testDate.empty()) {
        const auto testDate = age::readClassListTestDate(options.testDate, {currentYear, options.order});
        if (const auto *message = std::get_if<std::string>(&testDate))
            return refuse("--test-date: " + *message);
    }

    const std::string name = pathGiven && path != "-" ? path : std::string("standard input");
    std::FILE *input = stdin;
    if (pathGiven && path != "-") {
        input = std::fopen(path.c_str(), "rb");
        if (!input)
            return refuse("cannot open " + path);
    }

    // The list is read whole, since its encoding is a property of all of
    // it; the output goes a megabyte at a time.
    std::string bytes;
    // A file's size, where it has one, so that the text is read into one
    // block without growing it.
    if (input != stdin && std::fseek(input, 0, SEEK_END) == 0) {
        const long size = std::ftell(input);
        if (size > 0)
            bytes.reserve(static_cast<std::size_t>(size));
        std::rewind(input);
    }
    std::vector<char> buffer(std::size_t(1) << 20);
    bool readFailed = false;
    for (;;) {
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), input);
        bytes.append(buffer.data(), got);
        if (got < buffer.size()) {
            readFailed = std::ferror(input) != 0;
            break;
        }
    }
    if (input != stdin)
        std::fclose(input);
    if (readFailed)
        return refuse("cannot read " + name);
    const bool toWorkbook = endsWithXlsx(outputPath);
#ifndef TEMPELLO_WORKBOOKS
    if (toWorkbook)
        return refuse("this build of tempello-batch writes no workbooks: write CSV instead");
    if (bytes.starts_with("PK\x03\x04") || bytes.starts_with("\xD0\xCF\x11\xE0"))
        return refuse(name + ": this build of tempello-batch reads no workbooks: save the sheet as CSV");
    const bool fromWorkbook = false;
#else
    const bool fromWorkbook = batch::looksLikeWorkbook(bytes);
#endif
    if (!fromWorkbook && !sheet.empty())
        return refuse("--sheet: " + name + " is not a workbook");
    // A workbook has no separator of its own: the one given is the CSV's.
    if (fromWorkbook && options.delimiter)
        options.outputDelimiter = options.delimiter;

    // The CSV goes to standard output a megabyte at a time, or to the file
    // --output names; from a workbook it is held until the whole workbook
    // has been read, since a damaged part can show up at its very end.
    std::optional<CsvFile> csvFile;
    if (!outputPath.empty() && !toWorkbook) {
        csvFile.emplace(outputPath);
        if (!csvFile->open())
            return refuse("cannot write " + outputPath);
    }
    std::string held;
    const auto writeCsv = [&](std::string_view out) {
        if (fromWorkbook) {
            held.append(out);
            return true;
        }
        if (csvFile)
            return csvFile->write(out);
        return std::fwrite(out.data(), 1, out.size(), stdout) == out.size();
    };
#ifdef TEMPELLO_WORKBOOKS
    std::optional<batch::WorkbookRowWriter> workbookWriter;
    if (toWorkbook) {
        std::string sheetName = std::filesystem::path(pathGiven && path != "-" ? path : outputPath).stem().string();
        workbookWriter.emplace(outputPath, sheetName);
        if (!workbookWriter->problem().empty())
            return refuse("cannot write " + outputPath + ": " + workbookWriter->problem());
    }
#endif
    std::optional<batch::ClassListStream> streamHolder;
#ifdef TEMPELLO_WORKBOOKS
    if (workbookWriter)
        streamHolder.emplace(options, currentYear, *workbookWriter);
    else
#endif
        streamHolder.emplace(options, currentYear, writeCsv, std::size_t(1) << 20);
    batch::ClassListStream &stream = *streamHolder;

    std::vector<std::string> notes;
    if (!fromWorkbook) {
        const batch::DecodedText decoded = batch::decodeText(std::move(bytes));
        if (const char *notice = batch::encodingNotice(decoded.encoding))
            std::cerr << "tempello-batch: " << notice << "\n";
        stream.feed(decoded.text);
    } else {
#ifdef TEMPELLO_WORKBOOKS
        std::vector<std::string_view> cells;
        std::size_t width = 0;
        const batch::WorkbookRead read = batch::readWorkbook(bytes, sheet, [&](const batch::WorkbookRow &row) {
            cells.clear();
            for (const batch::WorkbookCell &cell : row.cells)
                cells.emplace_back(cell.text);
            if (workbookWriter)
                workbookWriter->setCells(&row.cells);
            const bool more = stream.feedRow(row.number, cells);
            if (stream.columns() && stream.headerRow() == row.number)
                width = row.cells.size();
            return more;
        });
        if (workbookWriter)
            workbookWriter->setCells(nullptr);
        if (!read.problem.empty())
            return refuse(name + ": " + read.problem);
        if (stream.columns())
            notes = batch::workbookNotes(read, stream.headerRow(), width);
#endif
    }
    const batch::ClassListStatus status = stream.finish();
    if (stream.outputFailed())
        return refuse("cannot write the output");
    if (status == batch::ClassListStatus::Unreadable)
        return refuse(name + ": " + stream.problem());
#ifdef TEMPELLO_WORKBOOKS
    if (workbookWriter && !workbookWriter->commit())
        return refuse("cannot write " + outputPath + ": " + workbookWriter->problem());
#endif
    if (!held.empty()
        && (csvFile ? !csvFile->write(held) : std::fwrite(held.data(), 1, held.size(), stdout) != held.size()))
        return refuse("cannot write the output");
    if (csvFile && !csvFile->commit())
        return refuse("cannot write " + outputPath);
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return refuse("cannot write the output");
    for (const std::string &note : notes)
        std::cerr << "tempello-batch: " << note << "\n";
    for (const std::string &warning : stream.warnings())
        std::cerr << "tempello-batch: " << warning << "\n";
    if (status == batch::ClassListStatus::SomeRefused)
        std::cerr << "tempello-batch: " << stream.refusedCount() << " of " << stream.rowCount() << " rows refused; row "
                  << stream.firstRefusedRow() << ": " << stream.firstRefusal() << "\n";
    return static_cast<int>(status);
}
