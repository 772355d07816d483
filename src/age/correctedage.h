#pragma once

// Age corrected for prematurity: tests of infants and toddlers score a child
// born early by the age counted from the due date instead of the date of
// birth. The count itself is the age rule's, borrowing included; this adds the
// gestational age, the due date and the notes a report needs. Plain C++ like
// the age rule.

#include "age/agerule.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace age {

// The gestational age at birth, entered as whole weeks and days.
enum class GestationField { Weeks, Days };

constexpr std::int64_t kFewestGestationWeeks = 20;
constexpr std::int64_t kMostGestationWeeks = 44;
constexpr std::int64_t kMostGestationDays = 6;

struct Gestation
{
    std::int64_t weeks = 0;
    std::int64_t days = 0;
    friend bool operator==(const Gestation &, const Gestation &) = default;
};

// Whether the gestational age is rounded to whole weeks before correcting, as
// one widely used screener does: 4 days or more round up to the next week, 3
// or fewer round down. Off by default.
enum class GestationRounding { Exact, ToWholeWeeks };

// The option as the user reads it (an English source text of the context
// "Caption"; Words::text gives it in the reader's language).
inline constexpr const char *kGestationRoundingCaption =
    TEMPELLO_TEXT("Caption", "Round the gestational age to whole weeks (4 days or more up, 3 or fewer down)");

// The gestational age rounded to whole weeks: 4 days or more round up, 3 or
// fewer round down (36+3 gives 36+0, 36+4 gives 37+0).
Gestation roundedToWholeWeeks(const Gestation &gestation);

// The term that the correction counts to. Screening manuals differ; 40 weeks
// is the usual one. French obstetric records set the due date (DPA) at 41
// weeks of amenorrhoea, so a French due date is read against 41.
enum class Term { Weeks41 = 41, Weeks40 = 40, Weeks39 = 39, Weeks38 = 38 };

// A refused gestational age: the message to show and the field to focus.
struct GestationFailure
{
    Message message;
    GestationField field;
    friend bool operator==(const GestationFailure &, const GestationFailure &) = default;
};

struct Correction
{
    Age chronological;
    // The date of birth plus the days between the gestational age and the
    // term; before the date of birth for a child born after term.
    DateEntry dueDate;
    // How early the child was born; 0 for a child born at or after term.
    std::int64_t daysEarly = 0;
    // The age from the due date to the date of testing: the chronological age
    // for a child born at or after term, none while the due date is still to
    // come.
    std::optional<Age> corrected;
    // The same two ages as exact calendar days (shown as weeks and days): from
    // the date of birth, and from the due date; the corrected count is the
    // chronological one for a child born at or after term, none while the due
    // date is still to come.
    std::int64_t chronologicalDays = 0;
    std::optional<std::int64_t> correctedDays;
    // The gestational age the correction counts from: the one entered, or it
    // rounded to whole weeks when that option is on.
    Gestation correctedFor;
    bool gestationRounded = false;
    // The due date of the gestational age as entered, which the due date
    // entry shows so that the two entries agree; dueDate differs from it only
    // when rounding to whole weeks moved it.
    DateEntry enteredDueDate;

    bool bornAtOrAfterTerm() const { return daysEarly == 0; }
    // Some screening tools correct only from 3 weeks early on.
    bool bornLessThan3WeeksEarly() const { return daysEarly >= 1 && daysEarly <= 20; }
    bool notYetDue() const { return !corrected.has_value(); }
    // From 24 months on, most tests no longer correct.
    bool pastCorrectingAge() const { return chronological.years >= 2; }
};

// The dates are refused exactly as the Calculate command refuses them
// (Failure); a gestational age out of range gives a GestationFailure.
using CorrectionOutcome = std::variant<Correction, Failure, GestationFailure>;

using GestationCheck = std::variant<Gestation, GestationFailure>;

// Checks the weeks, then the days of a typed gestational age against 20+0 to
// 44+6, each read only when its check is reached.
GestationCheck checkGestation(const std::function<std::int64_t(GestationField)> &gestationValue);

// The correction for dates that the age rule accepted and a gestational age
// in range (typed, or given by a due date). It checks nothing itself.
Correction correctionFor(std::int64_t currentYear, const Subtraction &dates, const Gestation &gestation, Term term,
                         GestationRounding rounding);

// Checks the six date fields by the age rule, in its order, then the weeks and
// the days of the gestational age, and computes the correction. As with the
// age rule, each field is read only when its check is reached.
// With GestationRounding::ToWholeWeeks the gestational age that passed its
// checks is rounded before correcting (44+4 then counts as 45 weeks).
CorrectionOutcome computeCorrectedAge(std::int64_t currentYear, const std::function<std::int64_t(Field)> &readDate,
                                      const std::function<std::int64_t(GestationField)> &readGestation, Term term,
                                      GestationRounding rounding = GestationRounding::Exact);

CorrectionOutcome computeCorrectedAge(std::int64_t currentYear, const DateEntry &birth, const DateEntry &test,
                                      const Gestation &gestation, Term term,
                                      GestationRounding rounding = GestationRounding::Exact);

// The due date of a child born on a real date at a gestational age: the date
// of birth plus the days between the gestational age and the term (before the
// date of birth for a child born after term).
DateEntry dueDateFor(const DateEntry &birth, const Gestation &gestation, Term term);

// A due date typed instead of the gestational age, in its three fields.
enum class DueDateField { Year, Month, Day };

// A refused due date: the message to show and the field to focus.
struct DueDateFailure
{
    Message message;
    DueDateField field;
    friend bool operator==(const DueDateFailure &, const DueDateFailure &) = default;
};

using GestationOutcome = std::variant<Gestation, DueDateFailure>;

// The gestational age that a due date implies for a child born on a real
// date: the term less the days from the date of birth to the due date. The
// due date's month and day are checked as the test date's are, then the
// gestational age it implies against the same 20+0 to 44+6 weeks as a typed
// one; out of that range the message gives the due dates that are in it, and
// the year field takes the focus.
GestationOutcome gestationFromDueDate(const DateEntry &birth, const DateEntry &dueDate, Term term);

// The date a number of days after (or, negative, before) a real date of the
// Gregorian calendar.
DateEntry addDays(const DateEntry &date, std::int64_t days);

// Whether the Calculate command would take these numbers as a date of birth
// (with this year as the current one), or as a date of testing: each a real
// date, from 1900 on.
bool isAcceptedBirthDate(std::int64_t currentYear, const DateEntry &date);
bool isAcceptedTestDate(const DateEntry &date);

} // namespace age
