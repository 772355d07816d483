#include "age/correctionreport.h"

namespace age {

namespace {

std::string count(std::int64_t number, const char *singular, const char *plural)
{
    return std::to_string(number) + ' ' + (number == 1 ? singular : plural);
}

} // namespace

std::string describeWeeks(std::int64_t days)
{
    return count(days / 7, "week", "weeks") + ", " + count(days % 7, "day", "days");
}

std::string describeGestationRounding(const Correction &correction)
{
    if (!correction.gestationRounded)
        return "no";
    return "yes, corrected for " + count(correction.correctedFor.weeks, "week", "weeks")
           + " (4 days or more round up, 3 or fewer round down)";
}

std::vector<std::string> correctionNotes(const Correction &correction)
{
    std::vector<std::string> notes;
    if (correction.bornAtOrAfterTerm())
        notes.emplace_back("Born at or after term: no correction, the corrected age equals the chronological age.");
    if (correction.pastCorrectingAge())
        notes.emplace_back("Chronological age of 24 months or more: most tests no longer correct at this age.");
    if (correction.notYetDue())
        notes.emplace_back("Not yet due: the date of testing is before the due date, so there is no corrected age.");
    return notes;
}

std::optional<std::string> screeningThresholdNote(const Correction &correction)
{
    if (!correction.bornLessThan3WeeksEarly())
        return std::nullopt;
    return "Born less than 3 weeks early: some screening tools correct only for a child born 3 or more weeks early. "
           "The corrected age is shown all the same.";
}

std::vector<std::string> notesToShow(const Correction &correction)
{
    std::vector<std::string> notes = correctionNotes(correction);
    if (const std::optional<std::string> note = screeningThresholdNote(correction))
        notes.push_back(*note);
    if (correction.gestationRounded)
        notes.push_back("Rounded to whole weeks: " + describeGestationRounding(correction)
                        + ", counted from the due date " + describeDate(correction.dueDate) + ".");
    return notes;
}

std::string correctionSummary(const DateEntry &birth, const DateEntry &test, const Gestation &gestation, Term term,
                              const Correction &correction)
{
    std::string text;
    const auto line = [&text](const std::string &caption, const std::string &value) {
        text += caption + ": " + value + '\n';
    };
    line("Date of birth", describeDate(birth));
    line("Date of testing", describeDate(test));
    line("Gestational age at birth", describeWeeks(gestation.weeks * 7 + gestation.days));
    line("Rounded to whole weeks", describeGestationRounding(correction));
    line("Term", count(static_cast<std::int64_t>(term), "week", "weeks"));
    // The due date as the window shows it, then, when rounding moved it, the
    // one the correction counted from.
    line("Due date", describeDate(correction.enteredDueDate));
    if (correction.dueDate != correction.enteredDueDate)
        line("Due date counted from (rounded to whole weeks)", describeDate(correction.dueDate));
    line("Born early by", describeWeeks(correction.daysEarly));
    line("Chronological age", describeAge(correction.chronological));
    line("Chronological age in weeks", describeWeeks(correction.chronologicalDays));
    line("Corrected age", correction.corrected ? describeAge(*correction.corrected) : "not yet due");
    if (correction.correctedDays)
        line("Corrected age in weeks", describeWeeks(*correction.correctedDays));
    for (const std::string &note : correctionNotes(correction))
        line("Note", note);
    if (const std::optional<std::string> note = screeningThresholdNote(correction))
        line("Note", *note);
    return text;
}

} // namespace age
