#include "batch/classlistcsv.h"

#include "age/classlist.h"
#include "batch/csvtext.h"

#include <variant>
#include <vector>

namespace batch {

namespace {

ClassListRun unreadable(std::string problem)
{
    return ClassListRun{ClassListStatus::Unreadable, {}, std::move(problem)};
}

const std::string &fieldOr(const std::vector<std::string> &fields, std::optional<std::size_t> column)
{
    static const std::string empty;
    return column && *column < fields.size() ? fields[*column] : empty;
}

} // namespace

ClassListRun runClassList(std::string_view input, const ClassListOptions &options, std::int64_t currentYear)
{
    // libcsv would keep the mark in the first header.
    const bool byteOrderMark = input.starts_with(kByteOrderMark);
    if (byteOrderMark)
        input.remove_prefix(kByteOrderMark.size());
    if (const std::optional<std::string> why = whyNotText(input))
        return unreadable(*why);
    const char delimiter = options.delimiter.value_or(detectDelimiter(input));
    const bool testDateForAll = !options.testDate.empty();

    ClassListRun run;
    std::string lineEnd = "\n";
    std::size_t width = 0;
    std::size_t rows = 0;
    bool someRefused = false;
    std::optional<age::ClassListColumns> columns;
    std::string missingColumn;

    const auto writeRecord = [&](const std::vector<std::string> &fields) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            run.output += (i == 0 ? "" : std::string(1, delimiter)) + csvField(fields[i], delimiter);
        run.output += lineEnd;
    };

    const std::optional<std::string> problem = readCsv(input, delimiter, [&](CsvRecord &record) {
        if (!missingColumn.empty())
            return;
        std::vector<std::string> &fields = record.fields;
        if (!columns) {
            // The header line.
            auto found = age::findClassListColumns(fields, testDateForAll);
            if (auto *message = std::get_if<std::string>(&found)) {
                missingColumn = std::move(*message);
                return;
            }
            columns = std::get<age::ClassListColumns>(found);
            if (record.lineEnd == '\r')
                lineEnd = "\r\n";
            width = fields.size();
            const std::vector<std::string> &results = age::classListResultHeaders();
            fields.insert(fields.end(), results.begin(), results.end());
            fields.emplace_back("Error");
            writeRecord(fields);
            return;
        }
        ++rows;
        if (fields.size() < width)
            fields.resize(width);
        const age::ClassListRow row{fieldOr(fields, columns->birth),
                                    testDateForAll ? options.testDate : fieldOr(fields, columns->test),
                                    fieldOr(fields, columns->gestationalAge), fieldOr(fields, columns->dueDate)};
        age::ClassListResult result = age::computeClassListRow(currentYear, row, options.order);
        someRefused = someRefused || result.refused();
        fields.insert(fields.end(), result.columns.begin(), result.columns.end());
        fields.push_back(std::move(result.error));
        writeRecord(fields);
    });
    // The header comes first, and so does what is wrong with it.
    if (!missingColumn.empty())
        return unreadable(missingColumn);
    if (problem)
        return unreadable(*problem);
    if (!columns)
        return unreadable("it has no rows");
    if (rows == 0)
        return unreadable("it has a header line but no rows");
    if (byteOrderMark)
        run.output.insert(0, kByteOrderMark);
    run.status = someRefused ? ClassListStatus::SomeRefused : ClassListStatus::AllComputed;
    return run;
}

} // namespace batch
