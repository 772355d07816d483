#include "age/correctioncommand.h"

#include "age/correctionreport.h"
#include "age/numberreader.h"

namespace age {

namespace {

DateEntry read(const DateTexts &texts)
{
    return {readNumber(texts.year), readNumber(texts.month), readNumber(texts.day)};
}

const std::string &textOf(const CorrectionEntries &entries, Field field)
{
    switch (field) {
    case Field::DOBy: return entries.birth.year;
    case Field::DOBm: return entries.birth.month;
    case Field::DOBd: return entries.birth.day;
    case Field::DOTy: return entries.test.year;
    case Field::DOTm: return entries.test.month;
    case Field::DOTd: return entries.test.day;
    }
    return entries.birth.year;
}

} // namespace

CorrectionCommandOutcome calculateCorrection(std::int64_t currentYear, const CorrectionEntries &entries,
                                             const Words &words)
{
    const WorkedOutcome dates = workAge(currentYear,
                                        [&entries](Field field) { return readNumber(textOf(entries, field)); });
    if (const auto *failure = std::get_if<Failure>(&dates))
        return CorrectionRefusal{failure->message, failure->field};
    const Subtraction &worked = std::get<Subtraction>(dates);

    Gestation gestation;
    if (entries.source == GestationSource::DueDate) {
        const GestationOutcome fromDueDate = gestationFromDueDate(worked.birth, read(entries.dueDate), entries.term);
        if (const auto *failure = std::get_if<DueDateFailure>(&fromDueDate))
            return CorrectionRefusal{failure->message, failure->field};
        gestation = std::get<Gestation>(fromDueDate);
    } else {
        const GestationCheck typed = checkGestation([&entries](GestationField field) {
            return readNumber(field == GestationField::Weeks ? entries.weeks : entries.days);
        });
        if (const auto *failure = std::get_if<GestationFailure>(&typed))
            return CorrectionRefusal{failure->message, failure->field};
        gestation = std::get<Gestation>(typed);
    }

    CorrectionResult result;
    result.gestation = gestation;
    result.correction = correctionFor(currentYear, worked, gestation, entries.term, entries.rounding);
    result.dueDate = result.correction.enteredDueDate;
    result.notes = notesToShow(result.correction);
    result.summary = correctionSummary(worked.birth, worked.test, gestation, entries.term, result.correction, words);
    return result;
}

StartingDates startingDates(const DateEntry &today, const DateTexts &birth, const DateTexts &test)
{
    StartingDates dates{today, std::nullopt};
    if (const DateEntry entered = read(test); isAcceptedTestDate(entered))
        dates.test = entered;
    if (const DateEntry entered = read(birth); isAcceptedBirthDate(today.year, entered))
        dates.birth = entered;
    return dates;
}

} // namespace age
