#include "tempello_core.h"

#include "age/agerule.h"
#include "age/correctedage.h"
#include "age/correctionreport.h"
#include "age/datetext.h"
#include "age/numberreader.h"
#include "age/today.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr char kSeparator = '\x1f';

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

struct DateTexts
{
    const char *year;
    const char *month;
    const char *day;
};

age::DateEntry read(const DateTexts &texts)
{
    return {age::readNumber(texts.year), age::readNumber(texts.month), age::readNumber(texts.day)};
}

// Each field's text is read as the rule reaches it, as on the desktop.
std::function<std::int64_t(age::Field)> fieldReader(const DateTexts &birth, const DateTexts &test)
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

} // namespace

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
        return reply({"refused", failure->message, fieldName(failure->field)});
    const age::Age &result = std::get<age::Age>(outcome);
    return reply({"age", number(result.years), number(result.months), number(result.days)});
}

const char *tempello_correct(const char *doby, const char *dobm, const char *dobd, const char *doty, const char *dotm,
                             const char *dotd, const char *duey, const char *duem, const char *dued, const char *weeks,
                             const char *days, int term, int fromDueDate, int roundToWholeWeeks)
{
    if (term != 40 && term != 39 && term != 38)
        term = 40;
    const age::Term chosen = static_cast<age::Term>(term);
    const age::GestationRounding rounding = roundToWholeWeeks ? age::GestationRounding::ToWholeWeeks
                                                              : age::GestationRounding::Exact;
    const std::int64_t currentYear = age::today().year;
    const DateTexts birthTexts{doby, dobm, dobd};
    const DateTexts testTexts{doty, dotm, dotd};

    // With the due date as the source, the dates by the rule first, then the
    // due date, whose gestational age the correction takes as if typed.
    std::optional<age::Gestation> fromDue;
    if (fromDueDate) {
        const age::Outcome dates = age::computeAge(currentYear, fieldReader(birthTexts, testTexts));
        if (const auto *failure = std::get_if<age::Failure>(&dates))
            return reply({"refused", failure->message, fieldName(failure->field)});
        const age::GestationOutcome outcome = age::gestationFromDueDate(read(birthTexts), read({duey, duem, dued}),
                                                                        chosen);
        if (const auto *failure = std::get_if<age::DueDateFailure>(&outcome))
            return reply({"refused", failure->message, fieldName(failure->field)});
        fromDue = std::get<age::Gestation>(outcome);
    }
    const age::CorrectionOutcome outcome = age::computeCorrectedAge(
        currentYear, fieldReader(birthTexts, testTexts),
        [&fromDue, weeks, days](age::GestationField field) {
            if (fromDue)
                return field == age::GestationField::Weeks ? fromDue->weeks : fromDue->days;
            return age::readNumber(field == age::GestationField::Weeks ? weeks : days);
        },
        chosen, rounding);
    if (const auto *failure = std::get_if<age::Failure>(&outcome))
        return reply({"refused", failure->message, fieldName(failure->field)});
    if (const auto *failure = std::get_if<age::GestationFailure>(&outcome))
        return reply({"refused", failure->message, failure->field == age::GestationField::Weeks ? "GAwFld" : "GAdFld"});

    const age::Correction &c = std::get<age::Correction>(outcome);
    // The entries passed every check, so they read as the numbers computed
    // with. The due date shown is that of the gestational age as entered, so
    // that the two entries agree; a rounded correction's own due date is in
    // the notes.
    const age::DateEntry birth = read(birthTexts);
    const age::Gestation gestation = fromDue ? *fromDue : age::Gestation{age::readNumber(weeks), age::readNumber(days)};
    const age::DateEntry due = age::dueDateFor(birth, gestation, chosen);
    const std::string summary = age::correctionSummary(birth, read(testTexts), gestation, chosen, c);
    const auto corrected = [&c](std::int64_t age::Age::*part) {
        return c.corrected ? number((*c.corrected).*part) : std::string();
    };
    return reply({"corrected", number(gestation.weeks), number(gestation.days), number(due.year), number(due.month),
                  number(due.day), number(c.daysEarly / 7), number(c.daysEarly % 7), number(c.chronological.years),
                  number(c.chronological.months), number(c.chronological.days), corrected(&age::Age::years),
                  corrected(&age::Age::months), corrected(&age::Age::days), age::describeWeeks(c.chronologicalDays),
                  c.correctedDays ? age::describeWeeks(*c.correctedDays) : std::string(),
                  joinLines(age::notesToShow(c)), summary});
}

const char *tempello_corrected_start(const char *doby, const char *dobm, const char *dobd, const char *doty,
                                     const char *dotm, const char *dotd)
{
    const age::DateEntry today = age::today();
    age::DateEntry test = today;
    if (const age::DateEntry entered = read({doty, dotm, dotd}); age::isAcceptedTestDate(entered))
        test = entered;
    const age::DateEntry birth = read({doby, dobm, dobd});
    if (!age::isAcceptedBirthDate(today.year, birth))
        return reply({"date", number(test.year), number(test.month), number(test.day), "", "", ""});
    return reply({"date", number(test.year), number(test.month), number(test.day), number(birth.year),
                  number(birth.month), number(birth.day)});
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
    return reply({"words", age::describeAge(age), age::describeWeeks(age.days)});
}
