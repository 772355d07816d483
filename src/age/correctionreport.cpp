#include "age/correctionreport.h"

namespace age {

std::string describeWeeks(std::int64_t days, const Words &words)
{
    return fill(words.text("Age", TEMPELLO_TEXT("Age", "%1, %2")),
                {words.count("Age", TEMPELLO_COUNT("Age", "%n week(s)"), days / 7),
                 words.count("Age", TEMPELLO_COUNT("Age", "%n day(s)"), days % 7)});
}

std::string describeGestationRounding(const Correction &correction, const Words &words)
{
    // Rounded, the gestational age is whole weeks, so the days early are too.
    return describeGestationRounding(correction.gestationRounded, correction.correctedFor.weeks,
                                     correction.daysEarly / 7, words);
}

std::vector<Message> correctionNotes(const Correction &correction)
{
    std::vector<Message> notes;
    if (correction.bornAtOrAfterTerm())
        notes.push_back(Message{MessageKind::BornAtOrAfterTerm, {}, {}});
    if (correction.pastCorrectingAge())
        notes.push_back(Message{MessageKind::PastCorrectingAge, {}, {}});
    if (correction.notYetDue())
        notes.push_back(Message{MessageKind::NotYetDue, {}, {}});
    return notes;
}

std::optional<Message> screeningThresholdNote(const Correction &correction)
{
    if (!correction.bornLessThan3WeeksEarly())
        return std::nullopt;
    return Message{MessageKind::BornLessThan3WeeksEarly, {}, {}};
}

std::vector<Message> notesToShow(const Correction &correction)
{
    std::vector<Message> notes = correctionNotes(correction);
    if (const std::optional<Message> note = screeningThresholdNote(correction))
        notes.push_back(*note);
    if (correction.gestationRounded)
        notes.push_back(Message{MessageKind::RoundedToWholeWeeks,
                                {correction.correctedFor.weeks, correction.daysEarly / 7},
                                {correction.dueDate}});
    return notes;
}

std::string correctionSummary(const DateEntry &birth, const DateEntry &test, const Gestation &gestation, Term term,
                              const Correction &correction, const Words &words)
{
    std::string text;
    const auto line = [&text, &words](const char *caption, const std::string &value) {
        text += fill(words.text("Report", caption), {value}) + '\n';
    };
    line(TEMPELLO_TEXT("Report", "Date of birth: %1"), words.date(birth));
    line(TEMPELLO_TEXT("Report", "Date of testing: %1"), words.date(test));
    line(TEMPELLO_TEXT("Report", "Gestational age at birth: %1"),
         describeGestation(gestation.weeks, gestation.days, words));
    line(TEMPELLO_TEXT("Report", "Rounded to whole weeks: %1"), describeGestationRounding(correction, words));
    line(TEMPELLO_TEXT("Report", "Term: %1"), describeGestationWeeks(static_cast<std::int64_t>(term), words));
    // The due date as the window shows it, then, when rounding moved it, the
    // one the correction counted from.
    line(TEMPELLO_TEXT("Report", "Due date: %1"), words.date(correction.enteredDueDate));
    if (correction.dueDate != correction.enteredDueDate)
        line(TEMPELLO_TEXT("Report", "Due date counted from (rounded to whole weeks): %1"),
             words.date(correction.dueDate));
    line(TEMPELLO_TEXT("Report", "Born early by: %1"), describeWeeks(correction.daysEarly, words));
    line(TEMPELLO_TEXT("Report", "Chronological age: %1"), describeAge(correction.chronological, words));
    line(TEMPELLO_TEXT("Report", "Chronological age in weeks: %1"), describeWeeks(correction.chronologicalDays, words));
    line(TEMPELLO_TEXT("Report", "Corrected age: %1"),
         correction.corrected ? describeAge(*correction.corrected, words)
                              : words.text("Report", TEMPELLO_TEXT("Report", "not yet due")));
    if (correction.correctedDays)
        line(TEMPELLO_TEXT("Report", "Corrected age in weeks: %1"), describeWeeks(*correction.correctedDays, words));
    std::vector<Message> notes = correctionNotes(correction);
    if (const std::optional<Message> note = screeningThresholdNote(correction))
        notes.push_back(*note);
    for (const Message &note : notes)
        line(TEMPELLO_TEXT("Report", "Note: %1"), word(note, words));
    return text;
}

} // namespace age
