#include "age/correctedage.h"

#include "age/agedetails.h"

#include <algorithm>
#include <chrono>
#include <tuple>

namespace age {

namespace {

GestationFailure gestationFailure(Message message, GestationField field)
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

Gestation roundedToWholeWeeks(const Gestation &gestation)
{
    return {gestation.weeks + (gestation.days >= 4 ? 1 : 0), 0};
}

DateEntry dueDateFor(const DateEntry &birth, const Gestation &gestation, Term term)
{
    return addDays(birth, static_cast<std::int64_t>(term) * 7 - (gestation.weeks * 7 + gestation.days));
}

GestationOutcome gestationFromDueDate(const DateEntry &birth, const DateEntry &dueDate, Term term)
{
    if (dueDate.month < 1 || dueDate.month > 12)
        return DueDateFailure{Message{MessageKind::DueDateMonthRange, {}, {}}, DueDateField::Month};
    const std::int64_t length = monthLength(dueDate.year, dueDate.month);
    if (dueDate.day < 1 || dueDate.day > length)
        return DueDateFailure{Message{MessageKind::DueDateDayRange, {length}, {}}, DueDateField::Day};

    // The latest gestational age gives the earliest due date. Comparing the
    // dates, not their distance, keeps any year a field holds in range.
    const DateEntry earliest = dueDateFor(birth, {kMostGestationWeeks, kMostGestationDays}, term);
    const DateEntry latest = dueDateFor(birth, {kFewestGestationWeeks, 0}, term);
    if (isBefore(dueDate, earliest) || isBefore(latest, dueDate))
        return DueDateFailure{Message{MessageKind::DueDateRange, {}, {earliest, latest}}, DueDateField::Year};

    const std::int64_t gestationDays = static_cast<std::int64_t>(term) * 7 - daysBetween(birth, dueDate);
    return Gestation{gestationDays / 7, gestationDays % 7};
}

GestationCheck checkGestation(const std::function<std::int64_t(GestationField)> &gestationValue)
{
    const std::int64_t weeks = gestationValue(GestationField::Weeks);
    if (weeks < kFewestGestationWeeks || weeks > kMostGestationWeeks)
        return gestationFailure(Message{MessageKind::GestationWeeksRange,
                                        {kFewestGestationWeeks, kMostGestationWeeks},
                                        {}},
                                GestationField::Weeks);
    const std::int64_t days = gestationValue(GestationField::Days);
    if (days < 0 || days > kMostGestationDays)
        return gestationFailure(Message{MessageKind::GestationDaysRange, {kMostGestationDays}, {}},
                                GestationField::Days);
    return Gestation{weeks, days};
}

Correction correctionFor(std::int64_t currentYear, const Subtraction &dates, const Gestation &gestation, Term term,
                         GestationRounding rounding)
{
    const DateEntry &birth = dates.birth;
    const DateEntry &test = dates.test;
    Correction correction;
    correction.chronological = dates.age;
    correction.chronologicalDays = daysBetween(birth, test);
    correction.gestationRounded = rounding == GestationRounding::ToWholeWeeks;
    correction.correctedFor = correction.gestationRounded ? roundedToWholeWeeks(gestation) : gestation;
    correction.dueDate = dueDateFor(birth, correction.correctedFor, term);
    correction.enteredDueDate = dueDateFor(birth, gestation, term);
    correction.daysEarly = std::max<std::int64_t>(daysBetween(birth, correction.dueDate), 0);

    if (correction.bornAtOrAfterTerm()) {
        correction.corrected = correction.chronological;
        correction.correctedDays = correction.chronologicalDays;
    } else if (!isBefore(test, correction.dueDate)) {
        // The due date is a real date at most 20 weeks after a birth date that
        // passed the rule's checks, and the test date is not before it, so
        // the rule counts from it without refusing: its year may only pass the
        // current year, which bounds a date of birth, not a due date.
        const Outcome fromDueDate = computeAge(std::max(currentYear, correction.dueDate.year), correction.dueDate,
                                               test);
        correction.corrected = std::get<Age>(fromDueDate);
        correction.correctedDays = daysBetween(correction.dueDate, test);
    }
    return correction;
}

CorrectionOutcome computeCorrectedAge(std::int64_t currentYear, const std::function<std::int64_t(Field)> &readDate,
                                      const std::function<std::int64_t(GestationField)> &readGestation, Term term,
                                      GestationRounding rounding)
{
    // The dates first, by the rule and with the messages of Calculate, so
    // that a refusal leaves the gestational age unread.
    const WorkedOutcome dates = workAge(currentYear, readDate);
    if (const auto *failure = std::get_if<Failure>(&dates))
        return *failure;
    const GestationCheck gestation = checkGestation(readGestation);
    if (const auto *failure = std::get_if<GestationFailure>(&gestation))
        return *failure;
    return correctionFor(currentYear, std::get<Subtraction>(dates), std::get<Gestation>(gestation), term, rounding);
}

CorrectionOutcome computeCorrectedAge(std::int64_t currentYear, const DateEntry &birth, const DateEntry &test,
                                      const Gestation &gestation, Term term, GestationRounding rounding)
{
    return computeCorrectedAge(
        currentYear, [&](Field field) { return valueOf(field, birth, test); },
        [&](GestationField field) { return field == GestationField::Weeks ? gestation.weeks : gestation.days; }, term,
        rounding);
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
