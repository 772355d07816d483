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
        // A typographic apostrophe, as word processors write it: "d’accouchement".
        if (text.substr(at, 3) == "\xe2\x80\x99") {
            key += '\'';
            at += 2;
            continue;
        }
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

// The header names of each column, in every language Tempello speaks and as
// each country's lists and record forms write them (translations/glossary.md
// lists them and where each comes from), with and without their accents: a
// list may come from a colleague abroad. Some names are left out on purpose:
// "DN" heads the number of the live-birth declaration on Brazilian health
// records, not a date, and the "GESTACAO" of Brazil's birth registry is a
// coded class (1 to 6), not weeks; a name that matched them would take the
// wrong column.
constexpr std::array<std::string_view, 43> kBirthNames = {
    "date of birth",
    "birth date",
    "birthdate",
    "birth",
    "dob",
    "d.o.b.",
    "d.o.b",
    "born",
    "birthday",
    "fecha de nacimiento",
    "fecha nacimiento",
    "nacimiento",
    "date de naissance",
    "naissance",
    "né(e) le",
    "ne(e) le",
    "né le",
    "née le",
    "ne le",
    "nee le",
    "geburtsdatum",
    "geburt",
    "geburtstag",
    "geb. datum",
    "geb.datum",
    "ddn",
    "data de nascimento",
    "data nascimento",
    "nascimento",
    "data nasc.",
    "data nasc",
    "data de nasc.",
    "dt. nasc.",
    "dt. nascimento",
    "dt nasc",
    "nasc.",
    "dtnasc",
    "data di nascita",
    "data nascita",
    "nascita",
    "nato il",
    "nata il",
    "nato/a il",
};
constexpr std::array<std::string_view, 39> kTestNames = {
    "date of testing",
    "date of test",
    "test date",
    "testing date",
    "date tested",
    "assessment date",
    "date of assessment",
    "fecha de evaluación",
    "fecha de evaluacion",
    "fecha de la prueba",
    "fecha de aplicación",
    "fecha de aplicacion",
    "date de passation",
    "date du test",
    "date de l'examen",
    "date d'évaluation",
    "date d'evaluation",
    "date du bilan",
    "testdatum",
    "datum der testung",
    "untersuchungsdatum",
    "testtag",
    "data da avaliação",
    "data da avaliacao",
    "data de avaliação",
    "data de avaliacao",
    "data da aplicação",
    "data da aplicacao",
    "data de aplicação",
    "data de aplicacao",
    "data do teste",
    "data do exame",
    "data di somministrazione",
    "data somministrazione",
    "data del test",
    "data test",
    "data della prova",
    "data valutazione",
    "data di valutazione",
};
constexpr std::array<std::string_view, 38> kGestationNames = {
    "gestational age",
    "gestation",
    "ga",
    "edad gestacional",
    "gestación",
    "gestacion",
    "semanas de gestación",
    "semanas de gestacion",
    "sg",
    "eg",
    "âge gestationnel",
    "age gestationnel",
    "ag",
    "sa",
    "terme",
    "gestationsalter",
    "schwangerschaftswoche",
    "ssw",
    "weeks of gestation",
    "gestational age (weeks)",
    "gestational weeks",
    "idade gestacional",
    "idade gestacional (semanas)",
    "ig",
    "semanas de gestação",
    "semanas de gestacao",
    "sem. gestação",
    "sem. gestacao",
    "semagestac",
    "età gestazionale",
    "eta gestazionale",
    "eta' gestazionale",
    "età gestazionale (settimane)",
    "eta gestazionale (settimane)",
    "eta' gestazionale (settimane)",
    "settimane di gestazione",
    "settimane gestazionali",
    "sett. gestazione",
};
constexpr std::array<std::string_view, 29> kDueDateNames = {
    "due date",
    "edd",
    "estimated due date",
    "fecha probable de parto",
    "fecha prevista de parto",
    "fpp",
    "date prévue d'accouchement",
    "date prevue d'accouchement",
    "dpa",
    "terme prévu",
    "terme prevu",
    "errechneter geburtstermin",
    "geburtstermin",
    "errechneter termin",
    "entbindungstermin",
    "voraussichtlicher entbindungstermin",
    "et",
    "termin",
    "data provável do parto",
    "data provavel do parto",
    "data provável de parto",
    "data provavel de parto",
    "dpp",
    "data prevista do parto",
    "data prevista para o parto",
    "data presunta del parto",
    "data presunta parto",
    "data prevista del parto",
    "data prevista parto",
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

std::int64_t valueOfDigits(std::string_view digits)
{
    return digitsValue(digits);
}

bool inRange(std::string_view digits, std::int64_t low, std::int64_t high)
{
    if (digits.size() > 2)
        return false;
    const std::int64_t value = valueOfDigits(digits);
    return value >= low && value <= high;
}

// The orders other than year first that a date's three parts fit, as
// DateFit bits: a day and a month in range, and a year of two or four digits.
unsigned monthDayFits(const std::array<std::string_view, 3> &parts)
{
    const bool year = parts[2].size() == 2 || parts[2].size() == 4;
    unsigned fits = 0;
    if (year && inRange(parts[0], 1, 31) && inRange(parts[1], 1, 12))
        fits |= kFitsDayFirst;
    if (year && inRange(parts[0], 1, 12) && inRange(parts[1], 1, 31))
        fits |= kFitsMonthFirst;
    return fits;
}

// A date's text as it was read: the date, and the two digits of its year
// when it had two ("16"), for the century to be chosen.
struct ListDate
{
    DateEntry date;
    std::string_view twoDigitYear;
};

// The three parts of a text in an order, a two-digit year left for later.
std::optional<ListDate> listDateIn(const std::array<std::string_view, 3> &parts, DateOrder order)
{
    ListDate read;
    std::string_view year = parts[2];
    std::string_view month = order == DateOrder::DayMonthYear ? parts[1] : parts[0];
    std::string_view day = order == DateOrder::DayMonthYear ? parts[0] : parts[1];
    if (order == DateOrder::YearMonthDay) {
        year = parts[0];
        month = parts[1];
        day = parts[2];
        if (year.size() != 4)
            return std::nullopt;
    } else if (year.size() != 4 && year.size() != 2) {
        return std::nullopt;
    }
    if (month.size() > 2 || day.size() > 2)
        return std::nullopt;
    read.date = DateEntry{valueOfDigits(year), valueOfDigits(month), valueOfDigits(day)};
    if (year.size() == 2)
        read.twoDigitYear = year;
    return read;
}

// Which of the list's own dates are read where: for a century, and for the
// words of a refusal or a note.
enum class DateRole { Birth, Test, DueDate };

const char *roleName(DateRole role)
{
    switch (role) {
    case DateRole::Birth: return TEMPELLO_TEXT("ClassList", "Date of birth");
    case DateRole::Test: return TEMPELLO_TEXT("ClassList", "Date of testing");
    case DateRole::DueDate: return TEMPELLO_TEXT("ClassList", "Due date");
    }
    return "";
}

bool after(const DateEntry &a, const DateEntry &b)
{
    if (a.year != b.year)
        return a.year > b.year;
    if (a.month != b.month)
        return a.month > b.month;
    return a.day > b.day;
}

// The year of a two-digit year: for a birth, the century that puts it on or
// before the date of testing and less than 100 years before; otherwise the
// century within 50 years of the reference year.
std::int64_t fullYear(std::int64_t twoDigits, const DateEntry &date, DateRole role, const DateEntry &reference)
{
    std::int64_t year = reference.year - reference.year % 100 + twoDigits;
    if (role == DateRole::Birth) {
        if (after(DateEntry{year, date.month, date.day}, reference))
            year -= 100;
        return year;
    }
    if (year > reference.year + 50)
        year -= 100;
    else if (year <= reference.year - 50)
        year += 100;
    return year;
}

void addNote(std::string &notes, std::string_view note)
{
    if (note.empty())
        return;
    if (!notes.empty())
        notes += ' ';
    notes += note;
}

// Reads a date of the list into the three numbers the rule checks (an empty
// text is refused as missing), or says why it cannot. What it tells of the
// list's order goes to evidence; a two-digit year's reading to notes.
std::variant<DateEntry, std::string> readDate(std::string_view text, const ClassListReading &reading, DateRole role,
                                              const DateEntry &reference, const Words &words,
                                              ClassListOrderEvidence *evidence, std::string &notes)
{
    if (const std::optional<DateEntry> date = plainYearFirstDate(text))
        return *date;
    const std::string field = words.text("ClassList", roleName(role));
    if (trimmedAscii(text).empty())
        return fill(words.text("ClassList", TEMPELLO_TEXT("ClassList", "%1 is empty")), {field});
    const std::optional<std::array<std::string_view, 3>> parts = splitDateParts(text);
    const auto example = [&]() -> std::string {
        const std::optional<DateOrder> order = reading.order;
        if (order == DateOrder::DayMonthYear)
            return "29.02.2016";
        if (order == DateOrder::MonthDayYear)
            return "02/29/2016";
        return "2016-02-29";
    };
    if (!parts)
        return fill(words.text("ClassList", TEMPELLO_TEXT("ClassList", "%1 \"%2\" is not a date such as %3")),
                    {field, text, example()});
    if (const std::optional<ListDate> yearFirst = listDateIn(*parts, DateOrder::YearMonthDay))
        return yearFirst->date;

    const std::array<std::string_view, 3> &p = *parts;
    const unsigned fits = monthDayFits(p);
    const bool dayFirst = (fits & kFitsDayFirst) != 0;
    const bool monthFirst = (fits & kFitsMonthFirst) != 0;
    if (evidence) {
        if (dayFirst && !monthFirst && evidence->dayFirstOnly.empty()) {
            evidence->dayFirstOnly = text;
            evidence->dayFirstColumn = roleName(role);
        }
        if (monthFirst && !dayFirst && evidence->monthFirstOnly.empty()) {
            evidence->monthFirstOnly = text;
            evidence->monthFirstColumn = roleName(role);
        }
        if (dayFirst && monthFirst && reading.order && *reading.order != DateOrder::YearMonthDay)
            evidence->readEitherWay = true;
    }

    std::optional<DateOrder> order;
    const std::optional<DateOrder> chosen = reading.order == DateOrder::YearMonthDay ? std::nullopt : reading.order;
    if (dayFirst && monthFirst) {
        // 03/04/2016 is 3 April or 4 March: only the user knows which.
        if (!chosen)
            return fill(words.text("ClassList", TEMPELLO_TEXT("ClassList", "%1 \"%2\" could be day-month-year or "
                                                                           "month-day-year: choose the date order")),
                        {field, text});
        order = chosen;
    } else if (dayFirst || monthFirst) {
        order = dayFirst ? DateOrder::DayMonthYear : DateOrder::MonthDayYear;
        if (chosen && *chosen != *order)
            return fill(words.text("ClassList", TEMPELLO_TEXT("ClassList", "%1 \"%2\" reads only as %3, not in the "
                                                                           "order chosen")),
                        {field, text, dateOrderName(*order, words)});
    } else {
        return fill(words.text("ClassList", TEMPELLO_TEXT("ClassList", "%1 \"%2\" is not a date such as %3")),
                    {field, text, example()});
    }

    ListDate read = *listDateIn(p, *order);
    if (!read.twoDigitYear.empty()) {
        const std::int64_t twoDigits = read.date.year;
        read.date.year = fullYear(twoDigits, read.date, role, reference);
        const char *pattern = role == DateRole::Birth  ? TEMPELLO_TEXT("ClassList", "Birth year %1 read as %2.")
                              : role == DateRole::Test ? TEMPELLO_TEXT("ClassList", "Test year %1 read as %2.")
                                                       : TEMPELLO_TEXT("ClassList", "Due-date year %1 read as %2.");
        addNote(notes, fill(words.text("ClassList", pattern), {read.twoDigitYear, std::to_string(read.date.year)}));
    }
    return read.date;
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

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// The units record forms write after weeks ("SA", "SSW", "SG", "w", "sett")
// and after days ("j", "T", "d", "gg").
constexpr std::array<std::string_view, 20> kWeekUnits = {
    "sa", "ssw", "sg",   "s",     "sem", "semana", "semanas", "semaine", "semaines",  "w",
    "wk", "wks", "week", "weeks", "wo",  "woche",  "wochen",  "sett",    "settimana", "settimane",
};
constexpr std::array<std::string_view, 17> kDayUnits = {
    "j",    "jour", "jours", "d",   "day", "days", "t",      "tag",    "tage",
    "días", "dias", "día",   "dia", "g",   "gg",   "giorno", "giorni",
};

// A unit as written, in any case and with or without the full stop of an
// abbreviation: "SEM", "sett.", "gg.".
template<std::size_t N>
bool isUnit(std::string_view word, const std::array<std::string_view, N> &units)
{
    if (!word.empty() && word.back() == '.')
        word.remove_suffix(1);
    std::string lower(word);
    for (char &c : lower)
        c = lowerAscii(c);
    return !lower.empty() && std::find(units.begin(), units.end(), lower) != units.end();
}

// "34+2" gives the weeks and the days as texts, "34" the weeks and "0"; the
// units around them are read too: "30 SA + 2 j", "30+2 SSW", "32 SG",
// "32 sett. + 3 gg". Without a plus, days are read only when both figures
// carry their units, as Brazilian and Italian notes write them: "32s3d",
// "32 sem 3 d", "32 semanas e 3 dias", "32 settimane e 3 giorni". Anything
// else ("32 3", "32 semanas e 3", "32,5 semanas", "32ª semana") is not read:
// a guess would give a wrong corrected age without a word.
std::optional<std::array<std::string, 2>> splitGestation(std::string_view text)
{
    // The text as numbers, plus signs and words.
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (isBlank(c)) {
            ++at;
            continue;
        }
        std::size_t end = at + 1;
        if (isDigit(c)) {
            while (end < text.size() && isDigit(text[end]))
                ++end;
        } else if (c != '+') {
            while (end < text.size() && !isBlank(text[end]) && !isDigit(text[end]) && text[end] != '+')
                ++end;
        }
        tokens.push_back(text.substr(at, end - at));
        at = end;
    }
    const auto number = [](std::string_view token) { return isDigits(token); };
    const auto weekUnit = [](std::string_view token) { return isUnit(token, kWeekUnits); };
    const auto dayUnit = [](std::string_view token) { return isUnit(token, kDayUnits); };
    std::size_t next = 0;
    const auto take = [&](auto &&test) {
        if (next < tokens.size() && test(tokens[next]))
            return tokens[next++];
        return std::string_view();
    };
    const std::string_view weeks = take(number);
    if (weeks.empty())
        return std::nullopt;
    const bool weeksUnit = !take(weekUnit).empty();
    std::string_view days = "0";
    if (!take([](std::string_view t) { return t == "+"; }).empty()) {
        days = take(number);
        if (days.empty())
            return std::nullopt;
        // "30+2 SSW": the weeks' unit after the whole.
        if (take(dayUnit).empty() && !weeksUnit)
            take(weekUnit);
    } else if (weeksUnit && next < tokens.size()) {
        // "32s3d", "32 semanas e 3 dias": the days with their own unit,
        // after weeks with theirs, "e" ("and") between them or nothing.
        take([](std::string_view t) { return t == "e" || t == "E"; });
        days = take(number);
        if (days.empty() || take(dayUnit).empty())
            return std::nullopt;
    }
    if (next != tokens.size())
        return std::nullopt;
    return std::array<std::string, 2>{std::string(weeks), std::string(days)};
}

DateTexts textsOf(const DateEntry &date)
{
    return {std::to_string(date.year), std::to_string(date.month), std::to_string(date.day)};
}

// A refused row: no figures, the message in the error; the notes stay.
void refuse(ClassListResult &result, std::string_view message)
{
    result.outcome = ClassListResult::Outcome::Refused;
    result.corrected = false;
    result.error.assign(message);
}

} // namespace

bool looksLikeGestationalAge(std::string_view text)
{
    const auto gestation = splitGestation(text);
    if (!gestation)
        return false;
    const std::int64_t weeks = digitsValue((*gestation)[0]);
    const bool marked = text.find('+') != std::string_view::npos
                        || std::any_of(text.begin(), text.end(), [](char c) { return !isDigit(c) && !isBlank(c); });
    return marked && weeks >= 20 && weeks <= 44;
}

unsigned classListDateFits(std::string_view text)
{
    if (plainYearFirstDate(text))
        return kFitsYearFirst;
    const std::optional<std::array<std::string_view, 3>> parts = splitDateParts(text);
    if (!parts)
        return 0;
    if (listDateIn(*parts, DateOrder::YearMonthDay))
        return kFitsYearFirst;
    return monthDayFits(*parts);
}

std::string dateOrderName(DateOrder order, const Words &words)
{
    switch (order) {
    case DateOrder::DayMonthYear: return words.text("ClassList", TEMPELLO_TEXT("ClassList", "day-month-year"));
    case DateOrder::MonthDayYear: return words.text("ClassList", TEMPELLO_TEXT("ClassList", "month-day-year"));
    case DateOrder::YearMonthDay: return words.text("ClassList", TEMPELLO_TEXT("ClassList", "year-month-day"));
    }
    return {};
}

std::variant<ClassListColumns, std::string> findClassListColumns(const std::vector<std::string> &headers,
                                                                 bool testDateForAll, const Words &words,
                                                                 const ClassListColumnChoices &choices)
{
    const auto chosen = [&](const std::optional<std::size_t> &choice,
                            std::optional<std::size_t> found) -> std::optional<std::size_t> {
        if (!choice)
            return found;
        if (*choice == ClassListColumnChoices::kNoColumn || *choice >= headers.size())
            return std::nullopt;
        return *choice;
    };
    ClassListColumns columns;
    const std::optional<std::size_t> birth = chosen(choices.birth, findColumn(headers, kBirthNames));
    if (!birth)
        return words.text("ClassList", TEMPELLO_TEXT("ClassList", "No column of dates of birth: name one "
                                                                  "\"date of birth\", \"birth\" or \"DOB\", or say "
                                                                  "which column it is"));
    columns.birth = *birth;
    if (!testDateForAll) {
        columns.test = chosen(choices.test, findColumn(headers, kTestNames));
        if (!columns.test)
            return words.text("ClassList", TEMPELLO_TEXT("ClassList", "No column of dates of testing: name one "
                                                                      "\"date of testing\" or \"test date\", say "
                                                                      "which column it is, or give one date of "
                                                                      "testing for the whole list"));
    }
    columns.gestationalAge = chosen(choices.gestationalAge, findColumn(headers, kGestationNames));
    columns.dueDate = chosen(choices.dueDate, findColumn(headers, kDueDateNames));
    return columns;
}

bool soundsLikeGestation(std::string_view header)
{
    static constexpr std::array<std::string_view, 21> kHints = {
        "gest",  "ssw",     "schwanger", "termin",   "terme",  "due",       "edd",
        "parto", "accouch", "aménor",    "dpp",      "amenor", "prema",     "prém",
        "früh",  "weeks",   "semanas",   "semaines", "wochen", "settimane", "preterm",
    };
    const std::string key = headerKey(header);
    return std::any_of(kHints.begin(), kHints.end(),
                       [&](std::string_view hint) { return key.find(hint) != std::string::npos; });
}

std::variant<DateEntry, std::string> readClassListTestDate(std::string_view text, const ClassListReading &reading,
                                                           const Words &words)
{
    std::string notes;
    const auto read = readDate(text, reading, DateRole::Test, DateEntry{reading.currentYear, 12, 31}, words, nullptr,
                               notes);
    if (const auto *message = std::get_if<std::string>(&read))
        return *message;
    const DateEntry test = std::get<DateEntry>(read);
    // The test date's own checks: a birth of the same day passes the rest.
    const WorkedOutcome worked = workAge(reading.currentYear, DateEntry{test.year, 1, 1}, test);
    if (const auto *failure = std::get_if<Failure>(&worked)) {
        if (failure->field == Field::DOTy || failure->field == Field::DOTm || failure->field == Field::DOTd)
            return word(failure->message, words);
    }
    return test;
}

ClassListResult computeClassListRow(const ClassListReading &reading, const ClassListRow &row, const Words &words)
{
    ClassListResult result;
    computeClassListRow(reading, ClassListRowView{row.birth, row.test, row.gestationalAge, row.dueDate}, result, words);
    return result;
}

void computeClassListRow(const ClassListReading &reading, const ClassListRowView &row, ClassListResult &result,
                         const Words &words, ClassListOrderEvidence *evidence)
{
    result.notes.clear();
    result.error.clear();
    result.corrected = false;
    result.outcome = ClassListResult::Outcome::Computed;

    // Plain dates first, without building a refusal that is not needed.
    // The date of testing is read before the birth, whose two-digit year
    // takes its century from it; the refusals name the fields in the
    // calculator's order, birth first.
    const DateEntry thisYear{reading.currentYear, 12, 31};
    std::optional<DateEntry> plainTest = plainYearFirstDate(row.test);
    std::optional<DateEntry> plainBirth = plainYearFirstDate(row.birth);
    std::variant<DateEntry, std::string> testRead = DateEntry{};
    std::string testNotes;
    if (plainTest)
        testRead = *plainTest;
    else
        testRead = readDate(row.test, reading, DateRole::Test, thisYear, words, evidence, testNotes);
    DateEntry birth;
    if (plainBirth) {
        birth = *plainBirth;
    } else {
        const DateEntry *test = std::get_if<DateEntry>(&testRead);
        const auto birthRead = readDate(row.birth, reading, DateRole::Birth, test ? *test : thisYear, words, evidence,
                                        result.notes);
        if (const auto *message = std::get_if<std::string>(&birthRead))
            return refuse(result, *message);
        birth = std::get<DateEntry>(birthRead);
    }
    addNote(result.notes, testNotes);
    if (const auto *message = std::get_if<std::string>(&testRead)) {
        if (!isAcceptedBirthDate(reading.currentYear, birth))
            return refuse(result, failureOf(workAge(reading.currentYear, birth, DateEntry{}), words));
        return refuse(result, *message);
    }
    const DateEntry test = std::get<DateEntry>(testRead);

    const WorkedOutcome worked = workAge(reading.currentYear, birth, test);
    if (std::holds_alternative<Failure>(worked))
        return refuse(result, failureOf(worked, words));
    const AgeDetails details = ageDetails(std::get<Subtraction>(worked));

    const bool hasGestation = !trimmedAscii(row.gestationalAge).empty();
    const bool hasDueDate = !trimmedAscii(row.dueDate).empty();
    if (hasGestation && hasDueDate)
        return refuse(result, words.text("ClassList", TEMPELLO_TEXT("ClassList", "Give the gestational age or the "
                                                                                 "due date, not both")));

    result.years = details.worked.age.years;
    result.months = details.worked.age.months;
    result.days = details.worked.age.days;
    result.totalMonths = details.totalMonths;
    result.remainingDays = details.remainingDays;
    result.exactDays = details.exactDays;
    result.decimalYearsHundredths = details.decimalYearsHundredths;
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
        std::string dueNotes;
        const auto dueRead = readDate(row.dueDate, reading, DateRole::DueDate, birth, words, evidence, dueNotes);
        if (const auto *message = std::get_if<std::string>(&dueRead))
            return refuse(result, *message);
        addNote(result.notes, dueNotes);
        entries.source = GestationSource::DueDate;
        entries.dueDate = textsOf(std::get<DateEntry>(dueRead));
    }

    const CorrectionCommandOutcome corrected = calculateCorrection(reading.currentYear, entries, words);
    if (const auto *refused = std::get_if<CorrectionRefusal>(&corrected))
        return refuse(result, word(refused->message, words));
    const CorrectionResult &correction = std::get<CorrectionResult>(corrected);
    if (const std::optional<Age> &age = correction.correction.corrected) {
        result.corrected = true;
        result.correctedYears = age->years;
        result.correctedMonths = age->months;
        result.correctedDays = age->days;
    }
    for (const Message &note : correction.notes)
        addNote(result.notes, word(note, words));
}

} // namespace age
