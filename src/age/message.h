#pragma once
// What the age library has to tell the user, as a kind and its numbers, not
// as a sentence: the refusals of the checks and the notes under a result.
// word() gives the sentence in the reader's language. Plain C++ like the rule.
#include "age/dateentry.h"
#include "age/words.h"

#include <cstdint>
#include <string>
#include <vector>

namespace age {

enum class MessageKind {
    // Refusals of the age rule.
    BirthYearRange,    // numbers: the current year
    BirthMonthRange,   //
    BirthDayRange,     // numbers: the month's length
    TestMonthRange,    //
    TestDayRange,      // numbers: the month's length
    TestNotAfterBirth, //
    // Refusals of the Corrected Age entries.
    DueDateMonthRange,   //
    DueDateDayRange,     // numbers: the month's length
    DueDateRange,        // dates: the earliest and the latest due date
    GestationWeeksRange, // numbers: the fewest and the most weeks
    GestationDaysRange,  // numbers: the most days
    // Notes under a corrected age.
    BornAtOrAfterTerm,       //
    PastCorrectingAge,       //
    NotYetDue,               //
    BornLessThan3WeeksEarly, //
    RoundedToWholeWeeks,     // numbers: the rounded gestational age in weeks and the weeks corrected for
                             // (the term less it, 0 at or after term); dates: the due date counted from
    // The note under an age rounded to a month.
    MonthRoundingDiffers, //
};

struct Message
{
    MessageKind kind;
    std::vector<std::int64_t> numbers;
    std::vector<DateEntry> dates;
    friend bool operator==(const Message &, const Message &) = default;
};

// The message as a sentence in the language of `words`.
std::string word(const Message &message, const Words &words = englishWords());

// The weeks of a gestational age or of a term ("32 weeks"), and a
// gestational age in weeks and days ("32 weeks, 3 days"): the units that
// obstetric records write, which some languages write apart from lengths of
// time (French "32 SA + 3 j").
std::string describeGestationWeeks(std::int64_t weeks, const Words &words);
std::string describeGestation(std::int64_t weeks, std::int64_t days, const Words &words);

// Whether the gestational age was rounded to whole weeks before correcting,
// given, when it was, the rounded gestational age in weeks and the weeks
// corrected for: "no", or "yes, gestational age taken as 37 weeks (4 days or
// more round up, 3 or fewer round down); corrected for 3 weeks".
std::string describeGestationRounding(bool rounded, std::int64_t weeksTakenAs, std::int64_t weeksCorrected,
                                      const Words &words = englishWords());

} // namespace age
