// libFuzzer target: any bytes as a class list, through the streaming core
// tempello-batch runs. The first byte picks the options (date order,
// separator, one date of testing for all, the size of the pieces the input is
// fed in, a small or a large output buffer), the second whether quotes are
// read loosely (as in a paste) and whether the bytes are decoded first as the
// front ends decode them (UTF-16, Windows-1252); the rest is the list.
// Checked:
// - a list that can be read gives one output record per input record (blank
//   ones aside), each starting with its input record's fields unchanged up
//   to the header's width, filled out to it, followed by the 12 result
//   columns and then the record's fields past the header's width;
// - the status says some rows were refused exactly when an Error field is
//   not empty, and the byte-order mark is kept exactly when there was one;
// - a list that cannot be read writes nothing, unless a quote out of place
//   past the first row stopped it, and then what was written is the rows
//   before it, in order;
// - the whole text at once (runClassList) gives the same status and output.
// Records are counted by reading the input and the output with libcsv alone,
// which also checks the reader's own splitting of lines without quotes.

#include "batch/classlistcsv.h"
#include "batch/csvtext.h"
#include "batch/textencoding.h"

#include <csv.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kResultColumns = 12; // the 11 results and Error

[[noreturn]] void fail(const char *what, std::string_view input, const std::string &output)
{
    std::fprintf(stderr, "fuzz_classlist: %s\ninput (%zu bytes): %.*s\noutput: %s\n", what, input.size(),
                 int(input.size() > 400 ? 400 : input.size()), input.data(), output.c_str());
    std::abort();
}

// Every record of a text as libcsv alone reads it, the whole text at once
// (not through the reader under test); reading stops at a quote out of place.
std::vector<std::vector<std::string>> recordsOf(std::string_view text, char delimiter, bool &readWhole)
{
    struct Reading
    {
        std::vector<std::string> fields;
        std::vector<std::vector<std::string>> records;
    } reading;
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0)
        std::abort();
    csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
    csv_set_space_func(&parser, [](unsigned char) { return 0; });
    const auto onField = [](void *data, std::size_t length, void *self) {
        static_cast<Reading *>(self)->fields.emplace_back(static_cast<const char *>(data), length);
    };
    const auto onRecord = [](int, void *self) {
        auto *r = static_cast<Reading *>(self);
        r->records.push_back(std::move(r->fields));
        r->fields.clear();
    };
    readWhole = csv_parse(&parser, text.data(), text.size(), onField, onRecord, &reading) == text.size()
                && csv_fini(&parser, onField, onRecord, &reading) == 0;
    csv_free(&parser);
    return std::move(reading.records);
}

bool isBlank(const std::vector<std::string> &record)
{
    return std::all_of(record.begin(), record.end(), [](const std::string &field) {
        return std::all_of(field.begin(), field.end(), [](char c) { return c == ' ' || c == '\t'; });
    });
}

// The records that are not blank rows.
std::vector<std::vector<std::string>> filled(std::vector<std::vector<std::string>> records)
{
    records.erase(std::remove_if(records.begin(), records.end(), isBlank), records.end());
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const unsigned flags = data[0];
    const unsigned more = data[1];
    const std::string bytes(reinterpret_cast<const char *>(data) + 2, size - 2);
    const std::string decodedText = (more & 2) ? batch::decodeText(bytes).text : bytes;
    const std::string_view input = decodedText;
    batch::ClassListOptions options;
    switch (flags & 3) {
    case 1: options.order = age::DateOrder::DayMonthYear; break;
    case 2: options.order = age::DateOrder::MonthDayYear; break;
    case 3: options.order = age::DateOrder::YearMonthDay; break;
    default: break;
    }
    switch ((flags >> 2) & 3) {
    case 1: options.delimiter = ','; break;
    case 2: options.delimiter = ';'; break;
    case 3: options.delimiter = '\t'; break;
    default: break;
    }
    if (flags & 16)
        options.testDate = "2026-03-02";
    options.looseQuotes = (more & 1) != 0;
    static constexpr std::size_t kPieces[] = {1, 2, 3, 5, 16, 64, 4096, 1 << 20};
    const std::size_t piece = kPieces[(flags >> 5) & 7];
    const std::size_t bufferSize = (flags & 32) ? 1 : 1 << 16;
    constexpr std::int64_t currentYear = 2026;
    std::string output;
    batch::ClassListStream stream(
        options, currentYear,
        [&](std::string_view bytes) {
            output.append(bytes);
            return true;
        },
        bufferSize);
    for (std::size_t at = 0; at < input.size(); at += piece) {
        if (!stream.feed(input.substr(at, piece)))
            break;
    }
    const batch::ClassListStatus status = stream.finish();
    const std::string problem = stream.problem();
    const batch::ClassListRun whole = batch::runClassList(input, options, currentYear);
    if (whole.status != status)
        fail("whole text and pieces give different statuses", input, output);
    if (status != batch::ClassListStatus::Unreadable && whole.output != output)
        fail("whole text and pieces give different outputs", input, output);
    if (status == batch::ClassListStatus::Unreadable && (problem.empty() || !whole.output.empty()))
        fail("an unreadable list without a problem, or with output from the whole text", input, output);
    if (stream.outputFailed())
        fail("the output failed", input, output);
    const bool inputMark = input.starts_with(batch::kByteOrderMark);
    const std::string_view text = inputMark ? input.substr(batch::kByteOrderMark.size()) : input;
    // The separator of the header line, past any empty lines before it.
    const std::size_t headerAt = std::min(text.find_first_not_of("\r\n"), text.size());
    const char delimiter = options.delimiter.value_or(batch::detectDelimiter(text.substr(headerAt)));
    // Loose quotes are not RFC 4180: libcsv cannot stand for the input then.
    const bool strictInput = delimiter != '\t' && !options.looseQuotes;
    bool inputWhole = false;
    const auto in = filled(recordsOf(text, delimiter, inputWhole));
    if (status == batch::ClassListStatus::Unreadable) {
        if (output.empty())
            return 0;
        // Only a problem past the first row leaves output.
        if (!problem.starts_with("row "))
            fail("output from a list that could not be read", input, output);
    } else if (strictInput && !inputWhole) {
        fail("a list libcsv cannot read was read", input, output);
    }
    std::string_view written = output;
    if (written.starts_with(batch::kByteOrderMark) != inputMark)
        fail("the byte-order mark not kept as it was", input, output);
    if (inputMark)
        written.remove_prefix(batch::kByteOrderMark.size());
    bool outputWhole = false;
    const auto out = filled(recordsOf(written, delimiter, outputWhole));
    if (!outputWhole)
        fail("the output is not CSV", input, output);
    if (out.empty())
        fail("no header written", input, output);
    const std::size_t width = out[0].size() >= kResultColumns ? out[0].size() - kResultColumns : 0;
    bool someRefused = false;
    for (std::size_t r = 1; r < out.size(); ++r) {
        const std::vector<std::string> &result = out[r];
        if (result.size() < width + kResultColumns)
            fail("an output record narrower than the header", input, output);
        someRefused = someRefused || !result[width + kResultColumns - 1].empty();
        // A refused row has no figures.
        if (!result[width + kResultColumns - 1].empty()) {
            for (std::size_t i = width; i + 2 < width + kResultColumns; ++i) {
                if (!result[i].empty())
                    fail("a refused row with figures", input, output);
            }
        }
    }
    if (strictInput) {
        if (status != batch::ClassListStatus::Unreadable ? out.size() != in.size() : out.size() > in.size())
            fail("not one output record per input record", input, output);
        if (!in.empty() && in[0].size() != width)
            fail("the header's width changed", input, output);
        for (std::size_t r = 0; r < out.size(); ++r) {
            const std::vector<std::string> &source = in[r];
            const std::vector<std::string> &result = out[r];
            std::size_t count = source.size();
            while (count > width && source[count - 1].find_first_not_of(" \t") == std::string::npos)
                --count;
            const std::size_t extra = count > width ? count - width : 0;
            if (r > 0 && result.size() != width + kResultColumns + extra)
                fail("an output record of the wrong width", input, output);
            for (std::size_t i = 0; i < width; ++i) {
                if (result[i] != (i < source.size() ? source[i] : std::string()))
                    fail("an input field changed", input, output);
            }
            for (std::size_t i = 0; r > 0 && i < extra; ++i) {
                if (result[width + kResultColumns + i] != source[width + i])
                    fail("a field past the header's width changed or moved", input, output);
            }
        }
    }
    if (status != batch::ClassListStatus::Unreadable && someRefused != (status == batch::ClassListStatus::SomeRefused))
        fail("the status does not say whether rows were refused", input, output);
    return 0;
}
