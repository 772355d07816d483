#include "age/classlist.h"

#include "age/agedetails.h"
#include "age/correctedage.h"
#include "age/correctioncommand.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <iterator>

namespace age {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view trimmedAscii(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// "  Date_of-Birth " gives "date of birth", "ÂGE GESTATIONNEL" "âge
// gestationnel": spreadsheets' headers come in every case and with every
// kind of word break.
std::string headerKey(std::string_view header)
{
    std::string key;
    bool gap = false;
    const std::string_view text = trimmedAscii(header);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (isBlank(c) || c == '_' || c == '-') {
            gap = true;
            continue;
        }
        if (gap && !key.empty())
            key += ' ';
        gap = false;
        key += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        // The capitals of Latin-1 in UTF-8 (À to Þ, but ×) take their small
        // letters, 0x20 further on.
        const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
        if (static_cast<unsigned char>(c) == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) {
            key += char(next + 0x20);
            ++at;
        }
    }
    return key;
}

template<std::size_t N>
std::optional<std::size_t> findColumn(const std::vector<std::string> &headers,
                                      const std::array<std::string_view, N> &names)
{
    for (std::size_t i = 0; i < headers.size(); ++i) {
        const std::string key = headerKey(headers[i]);
        if (std::find(names.begin(), names.end(), key) != names.end())
            return i;
    }
    return std::nullopt;
}

// The header names of each column, in every language Tempello speaks (the
// words of the test manuals, as in translations/glossary.md), with and
// without their accents: a list may come from a colleague abroad.
constexpr std::array<std::string_view, 12> kBirthNames = {
    "date of birth", "birth date",        "birthdate", "birth",        "dob",    "fecha de nacimiento",
    "nacimiento",    "date de naissance", "naissance", "geburtsdatum", "geburt", "ddn",
};
constexpr std::array<std::string_view, 14> kTestNames = {
    "date of testing",     "date of test",       "test date",          "testing date",      "fecha de evaluación",
    "fecha de evaluacion", "fecha de la prueba", "date de passation",  "date du test",      "date de l'examen",
    "testdatum",           "datum der testung",  "untersuchungsdatum", "date d'évaluation",
};
constexpr std::array<std::string_view, 9> kGestationNames = {
    "gestational age",  "gestation",       "edad gestacional",      "gestación", "gestacion", "âge gestationnel",
    "age gestationnel", "gestationsalter", "schwangerschaftswoche",
};
constexpr std::array<std::string_view, 9> kDueDateNames = {
    "due date",
    "fecha probable de parto",
    "fecha prevista de parto",
    "date prévue d'accouchement",
    "date prevue d'accouchement",
    "terme prévu",
    "terme prevu",
    "errechneter geburtstermin",
    "geburtstermin",
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The shape almost every list has, "2016-02-29" (or with "/" or "." and
// one-digit months and days), read at once. It reads as splitWholeDate reads
// it in every order: nothing to trim, and a four-digit first part is a year.
// Anything else, blanks around included, is left to splitWholeDate.
std::optional<DateEntry> plainYearFirstDate(std::string_view text)
{
    // 2016-02-29 itself, the commonest of all, in one go.
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        const auto d = [&](std::size_t i) { return std::int64_t(text[i] - '0'); };
        const auto digit = [&](std::size_t i) { return unsigned(text[i] - '0') <= 9; };
        if (digit(0) & digit(1) & digit(2) & digit(3) & digit(5) & digit(6) & digit(8) & digit(9))
            return DateEntry{d(0) * 1000 + d(1) * 100 + d(2) * 10 + d(3), d(5) * 10 + d(6), d(8) * 10 + d(9)};
    }
    if (text.size() < 8 || text.size() > 10 || !isDigit(text[0]) || !isDigit(text[1]) || !isDigit(text[2])
        || !isDigit(text[3]))
        return std::nullopt;
    const char separator = text[4];
    if (separator != '-' && separator != '/' && separator != '.')
        return std::nullopt;
    std::size_t at = 5;
    const auto part = [&](std::int64_t &value) {
        std::size_t digits = 0;
        value = 0;
        while (at < text.size() && isDigit(text[at]) && digits < 3) {
            value = value * 10 + (text[at] - '0');
            ++at;
            ++digits;
        }
        return digits == 1 || digits == 2;
    };
    DateEntry date;
    date.year = (text[0] - '0') * 1000 + (text[1] - '0') * 100 + (text[2] - '0') * 10 + (text[3] - '0');
    if (!part(date.month) || at >= text.size() || text[at] != separator)
        return std::nullopt;
    ++at;
    if (!part(date.day) || at != text.size())
        return std::nullopt;
    return date;
}

// A date's text read into the three numbers the rule checks; an empty text
// gives three zeros, which the rule refuses as it refuses empty fields.
std::variant<DateEntry, std::string> readDate(std::string_view text, std::optional<DateOrder> order, const char *what,
                                              const Words &words)
{
    if (const std::optional<DateEntry> date = plainYearFirstDate(text))
        return *date;
    if (trimmedAscii(text).empty())
        return DateEntry{};
    if (order) {
        if (const std::optional<DateEntry> date = splitWholeDate(text, *order))
            return *date;
    }
    if (const std::optional<DateEntry> date = splitWholeDate(text, DateOrder::YearMonthDay))
        return *date;
    const std::string field = what ? words.text("ClassList", what) : std::string();
    // 03/04/2016 is 3 April or 4 March: only the user knows which.
    if (!order || *order == DateOrder::YearMonthDay) {
        if (splitWholeDate(text, DateOrder::DayMonthYear) || splitWholeDate(text, DateOrder::MonthDayYear))
            return fill(words.text("ClassList", TEMPELLO_TEXT("ClassList", "%1 \"%2\" could be day-month-year or "
                                                                           "month-day-year: choose the date order")),
                        {field, text});
    }
    return fill(words.text("ClassList", TEMPELLO_TEXT("ClassList", "%1 \"%2\" is not a date such as 2016-02-29")),
                {field, text});
}

std::string failureOf(const WorkedOutcome &worked, const Words &words)
{
    return word(std::get<Failure>(worked).message, words);
}

bool isDigits(std::string_view text)
{
    return !text.empty() && text.size() <= 4
           && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "34+2" gives the weeks and the days as texts, "34" the weeks and "0".
std::optional<std::array<std::string, 2>> splitGestation(std::string_view text)
{
    text = trimmedAscii(text);
    const std::size_t plus = text.find('+');
    const std::string_view weeks = trimmedAscii(text.substr(0, plus));
    const std::string_view days = plus == std::string_view::npos ? "0" : trimmedAscii(text.substr(plus + 1));
    if (!isDigits(weeks) || !isDigits(days))
        return std::nullopt;
    return std::array<std::string, 2>{std::string(weeks), std::string(days)};
}

DateTexts textsOf(const DateEntry &date)
{
    return {std::to_string(date.year), std::to_string(date.month), std::to_string(date.day)};
}

constexpr std::size_t kResultColumns = 11;

// A refused row: every result column empty, the message in the error.
void refuse(ClassListResult &result, std::string_view message)
{
    result.columns.resize(kResultColumns);
    for (std::string &column : result.columns)
        column.clear();
    result.error.assign(message);
}

// A whole number into a column, its room kept (a column's string always has
// room for one, so nothing is asked for).
void setNumber(std::string &column, std::int64_t value)
{
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    const auto length = std::size_t(written.ptr - digits);
    column.resize(length);
    std::memcpy(column.data(), digits, length);
}

// Hundredths as describeHundredths writes them ("10.79", "0.05", "-1.50"),
// into a column without the temporaries: the decimal years of every row.
void setHundredths(std::string &column, std::int64_t hundredths, char separator)
{
    const std::int64_t magnitude = hundredths < 0 ? -hundredths : hundredths;
    const std::int64_t fraction = magnitude % 100;
    char text[32];
    char *end = text;
    if (hundredths < 0)
        *end++ = '-';
    end = std::to_chars(end, std::end(text), magnitude / 100).ptr;
    *end++ = separator;
    *end++ = char('0' + fraction / 10);
    *end++ = char('0' + fraction % 10);
    const auto length = std::size_t(end - text);
    column.resize(length);
    std::memcpy(column.data(), text, length);
}

} // namespace

std::variant<ClassListColumns, std::string> findClassListColumns(const std::vector<std::string> &headers,
                                                                 bool testDateForAll, const Words &words)
{
    ClassListColumns columns;
    const std::optional<std::size_t> birth = findColumn(headers, kBirthNames);
    if (!birth)
        return words.text("ClassList", TEMPELLO_TEXT("ClassList", "No column of dates of birth: name one "
                                                                  "\"date of birth\", \"birth\" or \"DOB\""));
    columns.birth = *birth;
    if (!testDateForAll) {
        columns.test = findColumn(headers, kTestNames);
        if (!columns.test)
            return words.text("ClassList", TEMPELLO_TEXT("ClassList", "No column of dates of testing: name one "
                                                                      "\"date of testing\" or \"test date\", or "
                                                                      "give one date of testing for the whole list"));
    }
    columns.gestationalAge = findColumn(headers, kGestationNames);
    columns.dueDate = findColumn(headers, kDueDateNames);
    return columns;
}

std::vector<std::string> classListResultHeaders(const Words &words)
{
    static constexpr std::array<const char *, kResultColumns> kHeaders = {
        TEMPELLO_TEXT("ClassList", "Years"),
        TEMPELLO_TEXT("ClassList", "Months"),
        TEMPELLO_TEXT("ClassList", "Days"),
        TEMPELLO_TEXT("ClassList", "Total months"),
        TEMPELLO_TEXT("ClassList", "Remaining days"),
        TEMPELLO_TEXT("ClassList", "Exact days"),
        TEMPELLO_TEXT("ClassList", "Decimal years"),
        TEMPELLO_TEXT("ClassList", "Corrected years"),
        TEMPELLO_TEXT("ClassList", "Corrected months"),
        TEMPELLO_TEXT("ClassList", "Corrected days"),
        TEMPELLO_TEXT("ClassList", "Notes"),
    };
    std::vector<std::string> headers;
    for (const char *header : kHeaders)
        headers.push_back(words.text("ClassList", header));
    return headers;
}

std::string classListErrorHeader(const Words &words)
{
    return words.text("ClassList", TEMPELLO_TEXT("ClassList", "Error"));
}

bool readsAsClassListDate(std::string_view text, std::optional<DateOrder> order)
{
    return !trimmedAscii(text).empty()
           && std::holds_alternative<DateEntry>(readDate(text, order, nullptr, englishWords()));
}

ClassListResult computeClassListRow(std::int64_t currentYear, const ClassListRow &row, std::optional<DateOrder> order,
                                    const Words &words)
{
    ClassListResult result;
    computeClassListRow(currentYear, ClassListRowView{row.birth, row.test, row.gestationalAge, row.dueDate}, order,
                        result, words);
    return result;
}

void computeClassListRow(std::int64_t currentYear, const ClassListRowView &row, std::optional<DateOrder> order,
                         ClassListResult &result, const Words &words)
{
    // The fields in the calculator's order: a refusal names the first that
    // fails, as the calculator's does.
    // Plain dates first, without building a refusal that is not needed.
    DateEntry birth;
    if (const std::optional<DateEntry> plain = plainYearFirstDate(row.birth)) {
        birth = *plain;
    } else {
        const auto birthRead = readDate(row.birth, order, TEMPELLO_TEXT("ClassList", "Date of birth"), words);
        if (const auto *message = std::get_if<std::string>(&birthRead))
            return refuse(result, *message);
        birth = std::get<DateEntry>(birthRead);
    }
    DateEntry test;
    if (const std::optional<DateEntry> plain = plainYearFirstDate(row.test)) {
        test = *plain;
    } else {
        const auto testRead = readDate(row.test, order, TEMPELLO_TEXT("ClassList", "Date of testing"), words);
        if (const auto *message = std::get_if<std::string>(&testRead)) {
            if (!isAcceptedBirthDate(currentYear, birth))
                return refuse(result, failureOf(workAge(currentYear, birth, DateEntry{}), words));
            return refuse(result, *message);
        }
        test = std::get<DateEntry>(testRead);
    }

    const WorkedOutcome worked = workAge(currentYear, birth, test);
    if (std::holds_alternative<Failure>(worked))
        return refuse(result, failureOf(worked, words));
    const AgeDetails details = ageDetails(std::get<Subtraction>(worked));

    const bool hasGestation = !trimmedAscii(row.gestationalAge).empty();
    const bool hasDueDate = !trimmedAscii(row.dueDate).empty();
    if (hasGestation && hasDueDate)
        return refuse(result, words.text("ClassList", TEMPELLO_TEXT("ClassList", "Give the gestational age or the "
                                                                                 "due date, not both")));

    result.columns.resize(kResultColumns);
    result.error.clear();
    std::vector<std::string> &columns = result.columns;
    setNumber(columns[0], details.worked.age.years);
    setNumber(columns[1], details.worked.age.months);
    setNumber(columns[2], details.worked.age.days);
    setNumber(columns[3], details.totalMonths);
    setNumber(columns[4], details.remainingDays);
    setNumber(columns[5], details.exactDays);
    setHundredths(columns[6], details.decimalYearsHundredths, words.decimalSeparator());
    for (std::size_t i = 7; i < kResultColumns; ++i)
        columns[i].clear();
    if (!hasGestation && !hasDueDate)
        return;

    CorrectionEntries entries;
    entries.birth = textsOf(birth);
    entries.test = textsOf(test);
    if (hasGestation) {
        const auto gestation = splitGestation(row.gestationalAge);
        if (!gestation)
            return refuse(result, fill(words.text("ClassList", TEMPELLO_TEXT("ClassList", "Gestational age \"%1\" is "
                                                                                          "not weeks and days such as "
                                                                                          "34+2")),
                                       {row.gestationalAge}));
        entries.source = GestationSource::GestationalAge;
        entries.weeks = (*gestation)[0];
        entries.days = (*gestation)[1];
    } else {
        const auto dueRead = readDate(row.dueDate, order, TEMPELLO_TEXT("ClassList", "Due date"), words);
        if (const auto *message = std::get_if<std::string>(&dueRead))
            return refuse(result, *message);
        entries.source = GestationSource::DueDate;
        entries.dueDate = textsOf(std::get<DateEntry>(dueRead));
    }

    const CorrectionCommandOutcome corrected = calculateCorrection(currentYear, entries, words);
    if (const auto *refused = std::get_if<CorrectionRefusal>(&corrected))
        return refuse(result, word(refused->message, words));
    const CorrectionResult &correction = std::get<CorrectionResult>(corrected);
    if (const std::optional<Age> &age = correction.correction.corrected) {
        setNumber(columns[7], age->years);
        setNumber(columns[8], age->months);
        setNumber(columns[9], age->days);
    }
    std::string &notes = columns[10];
    for (const Message &note : correction.notes)
        notes += (notes.empty() ? "" : " ") + word(note, words);
}

} // namespace age
