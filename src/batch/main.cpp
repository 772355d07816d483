// tempello-batch: a class list as CSV in, ages out, without a window.

#include "age/classlist.h"
#include "age/today.h"
#include "batch/classlistcsv.h"

#include <cstdio>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char *kHelp = R"(Usage: tempello-batch [options] [FILE]

Reads a class list as CSV from FILE (or from standard input when FILE is
missing or "-") and writes it to standard output: every row in the input's
order with all its columns unchanged, followed by the child's age by the
borrowing rule of standardized tests (a fixed 30 days, then 12 months):
Years, Months, Days, Total months, Remaining days, Exact days, Decimal years,
the corrected age (Corrected years, Corrected months, Corrected days) and the
Notes where a gestational age or a due date is given, and an Error column with
the reason a row was refused.

Columns are found by their header names, in any case: "date of birth",
"birth" or "DOB"; "date of testing" or "test date"; "gestational age" (as 34+2
or 34) or "due date" (one of them, not both).

Dates are year first (2016-02-29, 2016/2/29) unless --date-order says
otherwise; a date such as 03/04/2016 is refused without it, never guessed.

The file is UTF-8 text, with or without a byte-order mark, separated by commas
or semicolons (found from the header line), with quoted fields as spreadsheets
save them; the output keeps its separator, line ends and byte-order mark.

Options:
  --test-date DATE        one date of testing for every row (a column of
                          dates of testing is then not used)
  --date-order ORDER      dmy (29.02.2016), mdy (2/29/2016) or ymd
  --delimiter CHAR        the separator: "," or ";" or "tab"
  --help                  show this help and exit

Each row is written as soon as it is read, so a list of any length takes
little memory. Nothing is written before the header and the first row are
read: a list whose header line or first row is not UTF-8 text or not CSV is
not read at all. Further on, a row that is not UTF-8 text is refused like any
other, and a quote out of place stops the reading there: the rows before it
are written and the status is 2, the row's number on standard error.

Exit status: 0 when every row was computed, 1 when some rows were refused
(their messages in the Error column), 2 when the input could not be read or
the options are wrong (a message on standard error, and nothing on standard
output but the rows before a quote out of place).

Example:
  tempello-batch --date-order dmy --test-date 2026-03-02 class.csv > ages.csv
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
        } else if (argument.starts_with("-") && argument != "-") {
            return refuse("no option " + argument + " (see --help)");
        } else if (pathGiven) {
            return refuse("one file at a time (see --help)");
        } else {
            path = argument;
            pathGiven = true;
        }
    }
    if (!options.testDate.empty() && !age::readsAsClassListDate(options.testDate, options.order))
        return refuse("--test-date \"" + options.testDate
                      + "\" is not a date such as 2026-03-02 (a day-first or month-first date needs --date-order)");

    const std::string name = pathGiven && path != "-" ? path : std::string("standard input");
    std::FILE *input = stdin;
    if (pathGiven && path != "-") {
        input = std::fopen(path.c_str(), "rb");
        if (!input)
            return refuse("cannot open " + path);
    }

    // Read and written a megabyte at a time; the list is never held whole.
    batch::ClassListStream stream(
        options, age::today().year,
        [](std::string_view bytes) { return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size(); },
        std::size_t(1) << 20);
    std::vector<char> buffer(std::size_t(1) << 20);
    bool readFailed = false;
    for (;;) {
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), input);
        if (got > 0 && !stream.feed(std::string_view(buffer.data(), got)))
            break;
        if (got < buffer.size()) {
            readFailed = std::ferror(input) != 0;
            break;
        }
    }
    if (input != stdin)
        std::fclose(input);
    if (readFailed)
        return refuse("cannot read " + name);
    const batch::ClassListStatus status = stream.finish();
    if (stream.outputFailed())
        return refuse("cannot write the output");
    if (status == batch::ClassListStatus::Unreadable)
        return refuse(name + ": " + stream.problem());
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return refuse("cannot write the output");
    return static_cast<int>(status);
}
