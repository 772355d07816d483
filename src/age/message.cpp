#include "age/message.h"

namespace age {

namespace {

std::string number(const Message &message, std::size_t index)
{
    return index < message.numbers.size() ? std::to_string(message.numbers[index]) : std::string();
}

std::string date(const Message &message, std::size_t index, const Words &words)
{
    return index < message.dates.size() ? words.date(message.dates[index]) : std::string();
}

std::string refusal(const Words &words, const char *source, std::initializer_list<std::string_view> arguments = {})
{
    return fill(words.text("Refusal", source), arguments);
}

std::string note(const Words &words, const char *source, std::initializer_list<std::string_view> arguments = {})
{
    return fill(words.text("Note", source), arguments);
}

} // namespace

std::string describeGestationRounding(bool rounded, std::int64_t weeksTakenAs, std::int64_t weeksCorrected,
                                      const Words &words)
{
    if (!rounded)
        return words.text("Report", TEMPELLO_TEXT("Report", "no"));
    // The two figures named apart: the rounded gestational age, and the weeks
    // the age is corrected by (the term less that age).
    return fill(words.text("Report", TEMPELLO_TEXT("Report", "yes, gestational age taken as %1 (4 days or more round "
                                                             "up, 3 or fewer round down); corrected for %2")),
                {describeGestationWeeks(weeksTakenAs, words),
                 words.count("Age", TEMPELLO_COUNT("Age", "%n week(s)"), weeksCorrected)});
}

std::string describeGestationWeeks(std::int64_t weeks, const Words &words)
{
    //: Weeks of a gestational age or of a term, not a length of time: French
    //: writes them "SA" (semaines d'aménorrhée), "32 SA".
    return words.count("Gestation", TEMPELLO_COUNT("Gestation", "%n week(s)"), weeks);
}

std::string describeGestation(std::int64_t weeks, std::int64_t days, const Words &words)
{
    //: A gestational age: "32 weeks, 3 days"; French "32 SA + 3 j".
    return fill(words.text("Gestation", TEMPELLO_TEXT("Gestation", "%1, %2")),
                {describeGestationWeeks(weeks, words),
                 words.count("Gestation", TEMPELLO_COUNT("Gestation", "%n day(s)"), days)});
}

std::string word(const Message &message, const Words &words)
{
    switch (message.kind) {
    case MessageKind::BirthYearRange:
        return refusal(words, TEMPELLO_TEXT("Refusal", "DOB year must range from 1900 to %1"), {number(message, 0)});
    case MessageKind::BirthMonthRange:
        return refusal(words, TEMPELLO_TEXT("Refusal", "DOB month must range from 1 to 12"));
    case MessageKind::BirthDayRange:
        return refusal(words, TEMPELLO_TEXT("Refusal", "DOB day must range from 1 to %1"), {number(message, 0)});
    case MessageKind::TestMonthRange:
        return refusal(words, TEMPELLO_TEXT("Refusal", "Test month must range from 1 to 12"));
    case MessageKind::TestDayRange:
        return refusal(words, TEMPELLO_TEXT("Refusal", "Test day must range from 1 to %1"), {number(message, 0)});
    case MessageKind::TestNotAfterBirth:
        return refusal(words, TEMPELLO_TEXT("Refusal", "Date of Test must be later than Date of Birth"));
    case MessageKind::DueDateMonthRange:
        return refusal(words, TEMPELLO_TEXT("Refusal", "Due date month must range from 1 to 12"));
    case MessageKind::DueDateDayRange:
        return refusal(words, TEMPELLO_TEXT("Refusal", "Due date day must range from 1 to %1"), {number(message, 0)});
    case MessageKind::DueDateRange:
        return refusal(words, TEMPELLO_TEXT("Refusal", "Due date must range from %1 to %2"),
                       {date(message, 0, words), date(message, 1, words)});
    case MessageKind::GestationWeeksRange:
        return refusal(words, TEMPELLO_TEXT("Refusal", "Gestational age weeks must range from %1 to %2"),
                       {number(message, 0), number(message, 1)});
    case MessageKind::GestationDaysRange:
        return refusal(words, TEMPELLO_TEXT("Refusal", "Gestational age days must range from 0 to %1"),
                       {number(message, 0)});
    case MessageKind::BornAtOrAfterTerm:
        return note(words, TEMPELLO_TEXT("Note", "Born at or after term: no correction, the corrected age equals "
                                                 "the chronological age."));
    case MessageKind::PastCorrectingAge:
        return note(words, TEMPELLO_TEXT("Note", "Chronological age of 24 months or more: most tests no longer "
                                                 "correct at this age."));
    case MessageKind::NotYetDue:
        return note(words, TEMPELLO_TEXT("Note", "Not yet due: the date of testing is before the due date, so "
                                                 "there is no corrected age."));
    case MessageKind::BornLessThan3WeeksEarly:
        return note(words, TEMPELLO_TEXT("Note", "Born less than 3 weeks early: some screening tools correct only "
                                                 "for a child born 3 or more weeks early. The corrected age is "
                                                 "shown all the same."));
    case MessageKind::RoundedToWholeWeeks: {
        const std::int64_t weeks = message.numbers.size() < 1 ? 0 : message.numbers[0];
        const std::int64_t corrected = message.numbers.size() < 2 ? 0 : message.numbers[1];
        const std::string rounding = describeGestationRounding(true, weeks, corrected, words);
        return note(words, TEMPELLO_TEXT("Note", "Rounded to whole weeks: %1, counted from the due date %2."),
                    {rounding, date(message, 0, words)});
    }
    case MessageKind::MonthRoundingDiffers:
        return note(words, TEMPELLO_TEXT("Note", "Publishers round differently: use the rule in the manual of the "
                                                 "test being scored."));
    }
    return {};
}

} // namespace age
