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
};

// The term that the correction counts to. Screening manuals differ; 40 weeks
// is the usual one.
enum class Term { Weeks40 = 40, Weeks39 = 39, Weeks38 = 38 };

// A refused gestational age: the message to show and the field to focus.
struct GestationFailure
{
    std::string message;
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

    bool bornAtOrAfterTerm() const { return daysEarly == 0; }
    bool notYetDue() const { return !corrected.has_value(); }
    // From 24 months on, most tests no longer correct.
    bool pastCorrectingAge() const { return chronological.years >= 2; }
};

// The dates are refused exactly as the Calculate command refuses them
// (Failure); a gestational age out of range gives a GestationFailure.
using CorrectionOutcome = std::variant<Correction, Failure, GestationFailure>;

// Checks the six date fields by the age rule, in its order, then the weeks and
// the days of the gestational age, and computes the correction. As with the
// age rule, each field is read only when its check is reached.
CorrectionOutcome computeCorrectedAge(std::int64_t currentYear, const std::function<std::int64_t(Field)> &readDate,
                                      const std::function<std::int64_t(GestationField)> &readGestation, Term term);

CorrectionOutcome computeCorrectedAge(std::int64_t currentYear, const DateEntry &birth, const DateEntry &test,
                                      const Gestation &gestation, Term term);

// The date a number of days after (or, negative, before) a real date of the
// Gregorian calendar.
DateEntry addDays(const DateEntry &date, std::int64_t days);

// Whether the Calculate command would take these numbers as a date of birth
// (with this year as the current one), or as a date of testing: each a real
// date, from 1900 on.
bool isAcceptedBirthDate(std::int64_t currentYear, const DateEntry &date);
bool isAcceptedTestDate(const DateEntry &date);

} // namespace age
