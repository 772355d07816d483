#include "tempello_core.h"
#include "webwords.h"

#include "age/agedetails.h"
#include "age/agerule.h"
#include "age/classlist.h"
#include "age/correctioncommand.h"
#include "age/correctionreport.h"
#include "age/datetext.h"
#include "age/numberreader.h"
#include "age/today.h"
#include "batch/classlistcsv.h"
#include "batch/csvtext.h"
#include "batch/textencoding.h"

#include <array>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr char kSeparator = '\x1f';

// The language the page speaks, which tempello_set_language chooses.
const age::Words *chosenWords = &age::englishWords();
const age::Words &words()
{
    return *chosenWords;
}

std::string &answer()
{
    static std::string text;
    return text;
}

const char *reply(std::initializer_list<std::string> parts)
{
    std::string &text = answer();
    text.clear();
    for (const std::string &part : parts) {
        if (!text.empty())
            text += kSeparator;
        text += part;
    }
    return text.c_str();
}

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

std::string fieldName(age::Field field)
{
    switch (field) {
    case age::Field::DOBy: return "DOByFld";
    case age::Field::DOBm: return "DOBmFld";
    case age::Field::DOBd: return "DOBdFld";
    case age::Field::DOTy: return "DOTyFld";
    case age::Field::DOTm: return "DOTmFld";
    case age::Field::DOTd: return "DOTdFld";
    }
    return {};
}

std::string fieldName(age::DueDateField field)
{
    switch (field) {
    case age::DueDateField::Year: return "DueYFld";
    case age::DueDateField::Month: return "DueMFld";
    case age::DueDateField::Day: return "DueDFld";
    }
    return {};
}

std::string fieldName(age::GestationField field)
{
    return field == age::GestationField::Weeks ? "GAwFld" : "GAdFld";
}

// Each field's text is read as the rule reaches it, as on the desktop.
std::function<std::int64_t(age::Field)> fieldReader(const age::DateTexts &birth, const age::DateTexts &test)
{
    return [birth, test](age::Field field) {
        switch (field) {
        case age::Field::DOBy: return age::readNumber(birth.year);
        case age::Field::DOBm: return age::readNumber(birth.month);
        case age::Field::DOBd: return age::readNumber(birth.day);
        case age::Field::DOTy: return age::readNumber(test.year);
        case age::Field::DOTm: return age::readNumber(test.month);
        case age::Field::DOTd: return age::readNumber(test.day);
        }
        return std::int64_t(0);
    };
}

std::string joinLines(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

std::vector<std::string> notesIn(const std::vector<age::Message> &notes)
{
    std::vector<std::string> lines;
    for (const age::Message &note : notes)
        lines.push_back(age::word(note, words()));
    return lines;
}

// The Class List's input, as the page wrote it, and its download.
std::string &classListInput()
{
    static std::string bytes;
    return bytes;
}

std::string &classListOutput()
{
    static std::string bytes;
    return bytes;
}

// A text as a JSON string. The page hands the core UTF-8; bytes that are not
// are left for the page's decoder to replace.
void appendJson(std::string &out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    out += '"';
}

template<class Texts>
void appendJsonList(std::string &out, const Texts &texts)
{
    out += '[';
    bool first = true;
    for (const auto &text : texts) {
        if (!first)
            out += ',';
        first = false;
        appendJson(out, text);
    }
    out += ']';
}

// What the list's rows came to, kept as the stream hands them on, for the
// table and the download. Rows not yet released are taken back on discard.
class PageRows : public batch::ClassListRowSink
{
public:
    struct Row
    {
        std::size_t number = 0;
        std::vector<std::string> cells;
        std::vector<std::string> extra;
        age::ClassListResult result;
    };

    std::vector<std::string> headerCells;
    std::array<std::string, age::kResultColumns.size()> resultHeaders;
    std::vector<Row> rows;

    void header(std::span<const std::string_view> cells,
                const std::array<std::string, age::kResultColumns.size()> &headers) override
    {
        headerCells.assign(cells.begin(), cells.end());
        resultHeaders = headers;
    }

    void row(std::size_t rowNumber, std::span<const std::string_view> cells,
             std::span<const std::string_view> extraCells, std::string_view,
             const age::ClassListResult &result) override
    {
        rows.push_back({rowNumber, {cells.begin(), cells.end()}, {extraCells.begin(), extraCells.end()}, result});
    }

    void release() override { released_ = rows.size(); }
    void discard() override { rows.resize(released_); }

private:
    std::size_t released_ = 0;
};

std::optional<std::size_t> columnChoice(int index)
{
    if (index == -2)
        return age::ClassListColumnChoices::kNoColumn;
    if (index < 0)
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

const char *kindName(age::ResultKind kind)
{
    switch (kind) {
    case age::ResultKind::WholeNumber: return "whole";
    case age::ResultKind::Decimal: return "decimal";
    case age::ResultKind::Text: return "text";
    }
    return "text";
}

// Where the refusal is among the result columns.
std::size_t errorColumn()
{
    for (std::size_t i = 0; i < age::kResultColumns.size(); ++i) {
        if (age::kResultColumns[i].field == age::ResultField::Error)
            return i;
    }
    return age::kResultColumns.size() - 1;
}

const char *outcomeName(const age::ClassListResult &result)
{
    return result.blank() ? "blank" : result.refused() ? "refused" : "computed";
}

} // namespace

const char *tempello_set_language(const char *code)
{
    chosenWords = &webwords::wordsFor(code);
    return reply({"language", chosenWords == &age::englishWords() ? "en" : code});
}

const char *tempello_today(void)
{
    const age::DateEntry date = age::today();
    return reply({"date", number(date.year), number(date.month), number(date.day)});
}

const char *tempello_calculate(const char *doby, const char *dobm, const char *dobd, const char *doty, const char *dotm,
                               const char *dotd)
{
    const age::Outcome outcome = age::computeAge(age::today().year,
                                                 fieldReader({doby, dobm, dobd}, {doty, dotm, dotd}));
    if (const auto *failure = std::get_if<age::Failure>(&outcome))
        return reply({"refused", age::word(failure->message, words()), fieldName(failure->field)});
    const age::Age &result = std::get<age::Age>(outcome);
    return reply({"age", number(result.years), number(result.months), number(result.days)});
}

const char *tempello_details(const char *doby, const char *dobm, const char *dobd, const char *doty, const char *dotm,
                             const char *dotd, int rounding)
{
    const age::WorkedOutcome outcome = age::workAge(age::today().year,
                                                    fieldReader({doby, dobm, dobd}, {doty, dotm, dotd}));
    if (const auto *failure = std::get_if<age::Failure>(&outcome))
        return reply({"refused", age::word(failure->message, words()), fieldName(failure->field)});
    const age::AgeDetails details = age::ageDetails(std::get<age::Subtraction>(outcome));
    const age::MonthRounding rule = rounding == 1   ? age::MonthRounding::From15Days
                                    : rounding == 2 ? age::MonthRounding::From16Days
                                                    : age::MonthRounding::None;
    const std::optional<age::RoundedAge> rounded = age::roundToMonth(details.worked.age, rule);
    return reply(
        {"details", age::ageGrid(details.worked, words()), joinLines(age::borrowSteps(details.worked, words())),
         number(details.totalMonths), number(details.remainingDays), number(details.exactDays),
         age::describeHundredths(details.decimalYearsHundredths, words()), age::monthRoundingName(rule, words()),
         rounded ? age::describeRoundedAge(*rounded, words()) : std::string(),
         rounded ? age::monthRoundingNote(words()) : std::string(), age::ageDetailsReport(details, rule, words())});
}

const char *tempello_correct(const char *doby, const char *dobm, const char *dobd, const char *doty, const char *dotm,
                             const char *dotd, const char *duey, const char *duem, const char *dued, const char *weeks,
                             const char *days, int term, int fromDueDate, int roundToWholeWeeks)
{
    if (term < 38 || term > 41)
        term = 40;
    age::CorrectionEntries entries;
    entries.birth = {doby, dobm, dobd};
    entries.test = {doty, dotm, dotd};
    entries.dueDate = {duey, duem, dued};
    entries.weeks = weeks;
    entries.days = days;
    entries.source = fromDueDate ? age::GestationSource::DueDate : age::GestationSource::GestationalAge;
    entries.term = static_cast<age::Term>(term);
    entries.rounding = roundToWholeWeeks ? age::GestationRounding::ToWholeWeeks : age::GestationRounding::Exact;

    const age::CorrectionCommandOutcome outcome = age::calculateCorrection(age::today().year, entries, words());
    if (const auto *refusal = std::get_if<age::CorrectionRefusal>(&outcome))
        return reply({"refused", age::word(refusal->message, words()),
                      std::visit([](auto field) { return fieldName(field); }, refusal->field)});

    const age::CorrectionResult &result = std::get<age::CorrectionResult>(outcome);
    const age::Correction &c = result.correction;
    const auto corrected = [&c](std::int64_t age::Age::*part) {
        return c.corrected ? number((*c.corrected).*part) : std::string();
    };
    return reply({"corrected", number(result.gestation.weeks), number(result.gestation.days),
                  number(result.dueDate.year), number(result.dueDate.month), number(result.dueDate.day),
                  number(c.daysEarly / 7), number(c.daysEarly % 7), number(c.chronological.years),
                  number(c.chronological.months), number(c.chronological.days), corrected(&age::Age::years),
                  corrected(&age::Age::months), corrected(&age::Age::days),
                  age::describeWeeks(c.chronologicalDays, words()),
                  c.correctedDays ? age::describeWeeks(*c.correctedDays, words()) : std::string(),
                  joinLines(notesIn(result.notes)), result.summary});
}

const char *tempello_corrected_start(const char *doby, const char *dobm, const char *dobd, const char *doty,
                                     const char *dotm, const char *dotd)
{
    const age::StartingDates dates = age::startingDates(age::today(), {doby, dobm, dobd}, {doty, dotm, dotd});
    const age::DateEntry &test = dates.test;
    if (!dates.birth)
        return reply({"date", number(test.year), number(test.month), number(test.day), "", "", ""});
    return reply({"date", number(test.year), number(test.month), number(test.day), number(dates.birth->year),
                  number(dates.birth->month), number(dates.birth->day)});
}

const char *tempello_read_whole_date(const char *text, const char *order)
{
    const std::string_view name = order;
    age::DateOrder localeOrder = age::DateOrder::YearMonthDay;
    if (name == "day-month-year")
        localeOrder = age::DateOrder::DayMonthYear;
    else if (name == "month-day-year")
        localeOrder = age::DateOrder::MonthDayYear;
    const std::optional<age::DateEntry> date = age::readWholeDate(text, localeOrder);
    if (!date)
        return reply({"none"});
    return reply({"date", number(date->year), number(date->month), number(date->day)});
}

const char *tempello_read_number(const char *text)
{
    return reply({"number", number(age::readNumber(text))});
}

const char *tempello_truncate(double value)
{
    return reply({"number", number(age::truncateToInt64(value))});
}

const char *tempello_month_length(double year, double month)
{
    return reply({"number", number(age::monthLength(age::truncateToInt64(year), age::truncateToInt64(month)))});
}

const char *tempello_describe(double years, double months, double days)
{
    const age::Age age{age::truncateToInt64(years), age::truncateToInt64(months), age::truncateToInt64(days)};
    return reply({"words", age::describeAge(age, words()), age::describeWeeks(age.days, words())});
}

// The Class List's calls go into a module of their own, which the page
// compiles only when that view opens: the calculator's module is built
// without them (TEMPELLO_CALCULATOR_ONLY), and libcsv with them.
#ifndef TEMPELLO_CALCULATOR_ONLY

char *tempello_class_list_input(int size)
{
    std::string &bytes = classListInput();
    bytes.assign(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    return bytes.data();
}

const char *tempello_class_list(const char *testDate, const char *order, const char *delimiter, int paste,
                                int birthColumn, int testColumn, int gestationColumn, int dueDateColumn,
                                const char *dayFirstChoice, const char *monthFirstChoice, const char *yearFirstChoice)
{
    batch::ClassListOptions options;
    options.words = &words();
    options.testDate = testDate;
    const std::string_view orderName = order;
    if (orderName == "day-month-year")
        options.order = age::DateOrder::DayMonthYear;
    else if (orderName == "month-day-year")
        options.order = age::DateOrder::MonthDayYear;
    if (std::strlen(delimiter) == 1)
        options.delimiter = delimiter[0];
    options.looseQuotes = paste != 0;
    options.columns = {columnChoice(birthColumn), columnChoice(testColumn), columnChoice(gestationColumn),
                       columnChoice(dueDateColumn)};
    options.orderChoices = {dayFirstChoice, monthFirstChoice, yearFirstChoice};

    const std::string &input = classListInput();
    const batch::ListHeader headerLine = batch::readListHeader(input, options.delimiter, options.looseQuotes);
    PageRows kept;
    batch::ClassListStream stream(options, age::today().year, kept);
    stream.feed(input);
    const batch::ClassListStatus status = stream.finish();
    // The list's bytes are not wanted again.
    std::string().swap(classListInput());

    // The download: a file keeps its own separator; a paste (tab-separated)
    // gets the one a spreadsheet of the reader's language splits on.
    const char decimalSeparator = words().decimalSeparator();
    const char separator = paste ? (decimalSeparator == ',' ? ';' : ',') : headerLine.delimiter;
    std::string &output = classListOutput();
    output.clear();
    if (!kept.rows.empty()) {
        std::vector<std::string_view> cells(kept.headerCells.begin(), kept.headerCells.end());
        output = batch::kByteOrderMark;
        batch::appendResultHeader(output, cells, kept.resultHeaders, separator, headerLine.lineEnd);
        std::vector<std::string_view> extra;
        for (const PageRows::Row &row : kept.rows) {
            cells.assign(row.cells.begin(), row.cells.end());
            extra.assign(row.extra.begin(), row.extra.end());
            batch::appendResultRow(output, cells, extra, row.result, separator, decimalSeparator, headerLine.lineEnd);
        }
    }

    std::string &json = answer();
    json = "{\"status\":" + number(static_cast<int>(status)) + ",\"problem\":";
    appendJson(json, stream.problem());
    json += ",\"columns\":";
    appendJsonList(json, kept.headerCells.empty() ? headerLine.cells : kept.headerCells);
    json += ",\"resultHeaders\":";
    appendJsonList(json, kept.resultHeaders);
    json += ",\"resultKinds\":[";
    for (std::size_t i = 0; i < age::kResultColumns.size(); ++i)
        json += std::string(i ? "," : "") + '"' + kindName(age::kResultColumns[i].kind) + '"';
    json += "],\"errorColumn\":" + number(static_cast<std::int64_t>(errorColumn())) + ",\"rows\":[";
    for (const PageRows::Row &row : kept.rows) {
        if (&row != &kept.rows.front())
            json += ',';
        json += "{\"row\":" + number(static_cast<std::int64_t>(row.number)) + ",\"outcome\":\""
                + outcomeName(row.result) + "\",\"cells\":";
        appendJsonList(json, row.cells);
        json += ",\"results\":[";
        for (std::size_t i = 0; i < age::kResultColumns.size(); ++i) {
            if (i)
                json += ',';
            appendJson(json, age::resultText(row.result, i, words()));
        }
        json += "],\"extra\":";
        appendJsonList(json, row.extra);
        json += '}';
    }
    json += "],\"rowCount\":" + number(static_cast<std::int64_t>(stream.rowCount()))
            + ",\"refusedCount\":" + number(static_cast<std::int64_t>(stream.refusedCount())) + ",\"unused\":";
    appendJsonList(json, stream.unusedColumns());
    json += ",\"warnings\":";
    appendJsonList(json, stream.warnings());
    json += ",\"downloadSize\":" + number(static_cast<std::int64_t>(output.size())) + "}";
    return json.c_str();
}

const char *tempello_class_list_output(void)
{
    return classListOutput().data();
}

const char *tempello_encoding_notice(const char *encoding)
{
    const std::string_view name = encoding;
    const char *notice = name == "utf-16"         ? batch::encodingNotice(batch::TextEncoding::Utf16)
                         : name == "windows-1252" ? batch::encodingNotice(batch::TextEncoding::Windows1252)
                                                  : nullptr;
    return reply({"notice", notice ? words().text("ClassList", notice) : std::string()});
}

#endif // TEMPELLO_CALCULATOR_ONLY
