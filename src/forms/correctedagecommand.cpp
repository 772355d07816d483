#include "forms/correctedagecommand.h"

#include "age/correctionreport.h"
#include "age/today.h"
#include "forms/fields.h"
#include "forms/words.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include <type_traits>

namespace forms {

namespace {

age::DateTexts textsIn(const QLineEdit *year, const QLineEdit *month, const QLineEdit *day)
{
    return {textIn(year), textIn(month), textIn(day)};
}

age::CorrectionEntries entriesIn(const CorrectedAgeForm &form)
{
    age::CorrectionEntries entries;
    entries.birth = textsIn(form.DOByFld(), form.DOBmFld(), form.DOBdFld());
    entries.test = textsIn(form.DOTyFld(), form.DOTmFld(), form.DOTdFld());
    entries.dueDate = textsIn(form.DueYFld(), form.DueMFld(), form.DueDFld());
    entries.weeks = textIn(form.GAwFld());
    entries.days = textIn(form.GAdFld());
    entries.source = form.gestationSource();
    entries.term = form.term();
    entries.rounding = form.rounding();
    return entries;
}

QLineEdit *fieldFor(const CorrectedAgeForm &form, const age::EntryField &field)
{
    return std::visit(
        [&form](auto named) -> QLineEdit * {
            using Named = decltype(named);
            if constexpr (std::is_same_v<Named, age::Field>)
                return entryField(form, named);
            else if constexpr (std::is_same_v<Named, age::DueDateField>)
                return dueDateField(form, named);
            else
                return gestationField(form, named);
        },
        field);
}

void showResults(CorrectedAgeForm &form, const age::CorrectionResult &result)
{
    const age::Correction &correction = result.correction;
    // The source stays as typed; the other entry gets what it gives.
    if (form.gestationSource() == GestationSource::DueDate) {
        writeNumber(form.GAwFld(), result.gestation.weeks);
        writeNumber(form.GAdFld(), result.gestation.days);
    }
    writeDate(result.dueDate, form.DueYFld(), form.DueMFld(), form.DueDFld());
    writeNumber(form.EarlyWFld(), correction.daysEarly / 7);
    writeNumber(form.EarlyDFld(), correction.daysEarly % 7);
    writeAge(correction.chronological, form.AgeYFld(), form.AgeMfld(), form.AgeDFld());
    form.AgeWeeksFld()->setText(QString::fromStdString(age::describeWeeks(correction.chronologicalDays, words())));
    if (correction.corrected) {
        writeAge(*correction.corrected, form.CorrYFld(), form.CorrMFld(), form.CorrDFld());
        form.CorrWeeksFld()->setText(QString::fromStdString(age::describeWeeks(*correction.correctedDays, words())));
    } else {
        for (QLineEdit *field : {form.CorrYFld(), form.CorrMFld(), form.CorrDFld(), form.CorrWeeksFld()})
            field->clear();
    }
    QStringList notes;
    for (const age::Message &note : result.notes)
        notes << wordOf(note);
    showNotes(form.Notes(), notes);
}

} // namespace

QLineEdit *gestationField(const CorrectedAgeForm &form, age::GestationField field)
{
    return field == age::GestationField::Weeks ? form.GAwFld() : form.GAdFld();
}

QLineEdit *dueDateField(const CorrectedAgeForm &form, age::DueDateField field)
{
    switch (field) {
    case age::DueDateField::Year: return form.DueYFld();
    case age::DueDateField::Month: return form.DueMFld();
    case age::DueDateField::Day: return form.DueDFld();
    }
    return form.DueYFld();
}

void showNotes(QLabel *label, const QStringList &notes)
{
    label->setText(notes.join(QLatin1Char('\n')));
    label->setAccessibleName(notes.isEmpty() ? QCoreApplication::translate("Notes", "No notes")
                                             : notes.join(QLatin1Char(' ')));
}

std::optional<age::CorrectionResult> calculateCorrectedAge(CorrectedAgeForm &form)
{
    const age::CorrectionCommandOutcome outcome = age::calculateCorrection(age::today().year, entriesIn(form), words());
    if (const auto *refusal = std::get_if<age::CorrectionRefusal>(&outcome)) {
        refuse(form, wordOf(refusal->message), fieldFor(form, refusal->field));
        return std::nullopt;
    }
    const auto &result = std::get<age::CorrectionResult>(outcome);
    showResults(form, result);
    return result;
}

void copyCorrectedAge(CorrectedAgeForm &form)
{
    if (const std::optional<age::CorrectionResult> result = calculateCorrectedAge(form))
        QGuiApplication::clipboard()->setText(QString::fromStdString(result->summary));
}

void fillCorrectedAgeForm(CorrectedAgeForm &form, const DateForm *calculator)
{
    // Without a calculator there is nothing to take over: empty texts are no
    // date.
    age::DateTexts birth;
    age::DateTexts test;
    if (calculator) {
        birth = textsIn(calculator->DOByFld(), calculator->DOBmFld(), calculator->DOBdFld());
        test = textsIn(calculator->DOTyFld(), calculator->DOTmFld(), calculator->DOTdFld());
    }
    const age::StartingDates dates = age::startingDates(age::today(), birth, test);
    writeDate(dates.test, form.DOTyFld(), form.DOTmFld(), form.DOTdFld());
    if (dates.birth)
        writeDate(*dates.birth, form.DOByFld(), form.DOBmFld(), form.DOBdFld());
    (dates.birth ? form.GAwFld() : form.DOByFld())->setFocus(Qt::OtherFocusReason);
}

} // namespace forms
