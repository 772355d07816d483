#include "age/correctedage.h"

#include <algorithm>
#include <chrono>
#include <tuple>

namespace age {

namespace {

GestationFailure gestationFailure(std::string message, GestationField field)
{
    return GestationFailure{std::move(message), field};
}

bool isBefore(const DateEntry &a, const DateEntry &b)
{
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

} // namespace

DateEntry addDays(const DateEntry &date, std::int64_t days)
{
    using namespace std::chrono;
    const sys_days start = year_month_day{year{static_cast<int>(date.year)}, month{static_cast<unsigned>(date.month)},
                                          day{static_cast<unsigned>(date.day)}};
    const year_month_day end{start + std::chrono::days{days}};
    return {static_cast<int>(end.year()), static_cast<unsigned>(end.month()), static_cast<unsigned>(end.day())};
}

CorrectionOutcome computeCorrectedAge(std::int64_t currentYear, const std::function<std::int64_t(Field)> &readDate,
                                      const std::function<std::int64_t(GestationField)> &readGestation, Term term)
{
    // The dates first, by the rule and with the messages of Calculate. Only
    // the numbers the rule read are kept, so that a refusal leaves later
    // fields unread.
    DateEntry birth;
    DateEntry test;
    const Outcome chronological = computeAge(currentYear, [&](Field field) {
        const std::int64_t value = readDate(field);
        switch (field) {
        case Field::DOBy: birth.year = value; break;
        case Field::DOBm: birth.month = value; break;
        case Field::DOBd: birth.day = value; break;
        case Field::DOTy: test.year = value; break;
        case Field::DOTm: test.month = value; break;
        case Field::DOTd: test.day = value; break;
        }
        return value;
    });
    if (const auto *failure = std::get_if<Failure>(&chronological))
        return *failure;

    const std::int64_t weeks = readGestation(GestationField::Weeks);
    if (weeks < kFewestGestationWeeks || weeks > kMostGestationWeeks)
        return gestationFailure("Gestational age weeks must range from " + std::to_string(kFewestGestationWeeks)
                                    + " to " + std::to_string(kMostGestationWeeks),
                                GestationField::Weeks);
    const std::int64_t days = readGestation(GestationField::Days);
    if (days < 0 || days > kMostGestationDays)
        return gestationFailure("Gestational age days must range from 0 to " + std::to_string(kMostGestationDays),
                                GestationField::Days);

    Correction correction;
    correction.chronological = std::get<Age>(chronological);
    const std::int64_t daysShortOfTerm = static_cast<std::int64_t>(term) * 7 - (weeks * 7 + days);
    correction.dueDate = addDays(birth, daysShortOfTerm);
    correction.daysEarly = std::max<std::int64_t>(daysShortOfTerm, 0);

    if (correction.bornAtOrAfterTerm()) {
        correction.corrected = correction.chronological;
    } else if (!isBefore(test, correction.dueDate)) {
        // The due date is a real date at most 20 weeks after a birth date that
        // passed the rule's checks, and the test date is not before it, so
        // the rule counts from it without refusing: its year may only pass the
        // current year, which bounds a date of birth, not a due date.
        const Outcome fromDueDate = computeAge(std::max(currentYear, correction.dueDate.year), correction.dueDate,
                                               test);
        correction.corrected = std::get<Age>(fromDueDate);
    }
    return correction;
}

CorrectionOutcome computeCorrectedAge(std::int64_t currentYear, const DateEntry &birth, const DateEntry &test,
                                      const Gestation &gestation, Term term)
{
    return computeCorrectedAge(
        currentYear, [&](Field field) { return valueOf(field, birth, test); },
        [&](GestationField field) { return field == GestationField::Weeks ? gestation.weeks : gestation.days; }, term);
}

bool isAcceptedBirthDate(std::int64_t currentYear, const DateEntry &date)
{
    // Paired with a test date that passes every check, the rule can refuse
    // only the birth date, or the order of the two.
    const Outcome outcome = computeAge(currentYear, date, DateEntry{date.year, 12, 31});
    return std::holds_alternative<Age>(outcome);
}

bool isAcceptedTestDate(const DateEntry &date)
{
    // Against the earliest date of birth the rule takes, the rule can refuse
    // only the test date.
    const Outcome outcome = computeAge(1900, DateEntry{1900, 1, 1}, date);
    return std::holds_alternative<Age>(outcome);
}

} // namespace age
