#pragma once

// The Corrected Age window's commands on what the user typed, for the desktop
// window and the web page alike: the entries as texts in, read with the
// number reader and each checked once, and either the one refusal or
// everything the window shows and Copy Results copies. Plain C++ like the
// rule.

#include "age/correctedage.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace age {

// Which of the two entries that say how early the child came is taken as
// typed: the gestational age at birth or the due date. The other is filled in
// from it.
enum class GestationSource { GestationalAge, DueDate };

// A date as its three fields hold it.
struct DateTexts
{
    std::string year;
    std::string month;
    std::string day;
};

struct CorrectionEntries
{
    DateTexts birth;
    DateTexts test;
    DateTexts dueDate;
    std::string weeks;
    std::string days;
    GestationSource source = GestationSource::GestationalAge;
    Term term = Term::Weeks40;
    GestationRounding rounding = GestationRounding::Exact;
};

// The entry a refusal names: a date field, a due-date field or a field of the
// gestational age.
using EntryField = std::variant<Field, DueDateField, GestationField>;

struct CorrectionRefusal
{
    Message message;
    EntryField field;
};

struct CorrectionResult
{
    // The gestational age and the due date the entries show: as typed, and
    // the other worked out from it, so that the two agree.
    Gestation gestation;
    DateEntry dueDate;
    Correction correction;
    // The notes under the results (notesToShow) and the text for the
    // clipboard (correctionSummary), in the language asked for.
    std::vector<Message> notes;
    std::string summary;
};

using CorrectionCommandOutcome = std::variant<CorrectionResult, CorrectionRefusal>;

// Calculate (and Copy Results): the dates by the age rule, then the due date
// when it is the source, else the gestational age; the first refusal, or the
// result. Each field is read when its check is reached, and only the source's
// fields are read.
CorrectionCommandOutcome calculateCorrection(std::int64_t currentYear, const CorrectionEntries &entries,
                                             const Words &words = englishWords());

// The dates a new Corrected Age form takes over from the calculator's fields:
// its date of testing where the calculator would accept it, else today's; its
// date of birth where accepted, else none.
struct StartingDates
{
    DateEntry test;
    std::optional<DateEntry> birth;
};

StartingDates startingDates(const DateEntry &today, const DateTexts &birth, const DateTexts &test);

} // namespace age
