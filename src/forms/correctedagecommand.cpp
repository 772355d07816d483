#include "forms/correctedagecommand.h"

#include "age/correctionreport.h"
#include "age/today.h"
#include "forms/fields.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace forms {

namespace {

QStringList notesFor(const age::Correction &correction)
{
    QStringList notes;
    for (const std::string &note : age::notesToShow(correction))
        notes << QString::fromStdString(note);
    return notes;
}

// The gestational age as typed; read only once its checks have passed.
age::Gestation enteredGestation(const CorrectedAgeForm &form)
{
    return {readField(form.GAwFld()), readField(form.GAdFld())};
}

void showResults(CorrectedAgeForm &form, const age::Correction &correction)
{
    // The due date entry holds the due date of the gestational age as typed,
    // so that the two entries always agree; a rounded correction's own due
    // date is in the notes.
    writeDate(age::dueDateFor(readBirth(form), enteredGestation(form), form.term()), form.DueYFld(), form.DueMFld(),
              form.DueDFld());
    writeNumber(form.EarlyWFld(), correction.daysEarly / 7);
    writeNumber(form.EarlyDFld(), correction.daysEarly % 7);
    writeAge(correction.chronological, form.AgeYFld(), form.AgeMfld(), form.AgeDFld());
    form.AgeWeeksFld()->setText(QString::fromStdString(age::describeWeeks(correction.chronologicalDays)));
    if (correction.corrected) {
        writeAge(*correction.corrected, form.CorrYFld(), form.CorrMFld(), form.CorrDFld());
        form.CorrWeeksFld()->setText(QString::fromStdString(age::describeWeeks(*correction.correctedDays)));
    } else {
        for (QLineEdit *field : {form.CorrYFld(), form.CorrMFld(), form.CorrDFld(), form.CorrWeeksFld()})
            field->clear();
    }
    showNotes(form.Notes(), notesFor(correction));
}

age::DateEntry readDueDate(const CorrectedAgeForm &form)
{
    return {readField(form.DueYFld()), readField(form.DueMFld()), readField(form.DueDFld())};
}

// With the due date as the source: the dates by the age rule, as Calculate
// checks them, then the due date, whose gestational age goes into its fields.
bool fillGestationFromDueDate(CorrectedAgeForm &form)
{
    const age::Outcome dates = age::computeAge(age::today().year, [&form](age::Field field) {
        return readField(entryField(form, field));
    });
    if (const auto *failure = std::get_if<age::Failure>(&dates)) {
        refuse(form, failure->message, entryField(form, failure->field));
        return false;
    }
    const age::GestationOutcome outcome = age::gestationFromDueDate(readBirth(form), readDueDate(form), form.term());
    if (const auto *failure = std::get_if<age::DueDateFailure>(&outcome)) {
        refuse(form, failure->message, dueDateField(form, failure->field));
        return false;
    }
    const auto &gestation = std::get<age::Gestation>(outcome);
    writeNumber(form.GAwFld(), gestation.weeks);
    writeNumber(form.GAdFld(), gestation.days);
    return true;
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
    label->setAccessibleName(notes.isEmpty() ? QStringLiteral("No notes") : notes.join(QLatin1Char(' ')));
}

std::optional<age::Correction> calculateCorrectedAge(CorrectedAgeForm &form)
{
    if (form.gestationSource() == GestationSource::DueDate && !fillGestationFromDueDate(form))
        return std::nullopt;
    const age::CorrectionOutcome outcome = age::computeCorrectedAge(
        age::today().year, [&form](age::Field field) { return readField(entryField(form, field)); },
        [&form](age::GestationField field) { return readField(gestationField(form, field)); }, form.term(),
        form.rounding());

    if (const auto *failure = std::get_if<age::Failure>(&outcome)) {
        refuse(form, failure->message, entryField(form, failure->field));
        return std::nullopt;
    }
    if (const auto *failure = std::get_if<age::GestationFailure>(&outcome)) {
        refuse(form, failure->message, gestationField(form, failure->field));
        return std::nullopt;
    }
    const auto &correction = std::get<age::Correction>(outcome);
    showResults(form, correction);
    return correction;
}

void copyCorrectedAge(CorrectedAgeForm &form)
{
    const std::optional<age::Correction> correction = calculateCorrectedAge(form);
    if (!correction)
        return;
    // The entries passed every check, so they read as the numbers computed with.
    const std::string summary = age::correctionSummary(readBirth(form), readTest(form), enteredGestation(form),
                                                       form.term(), *correction);
    QGuiApplication::clipboard()->setText(QString::fromStdString(summary));
}

void fillCorrectedAgeForm(CorrectedAgeForm &form, const DateForm *calculator)
{
    const age::DateEntry today = age::today();
    age::DateEntry test = today;
    std::optional<age::DateEntry> birth;
    if (calculator) {
        if (const age::DateEntry entered = readTest(*calculator); age::isAcceptedTestDate(entered))
            test = entered;
        if (const age::DateEntry entered = readBirth(*calculator); age::isAcceptedBirthDate(today.year, entered))
            birth = entered;
    }
    writeDate(test, form.DOTyFld(), form.DOTmFld(), form.DOTdFld());
    if (birth)
        writeDate(*birth, form.DOByFld(), form.DOBmFld(), form.DOBdFld());
    (birth ? form.GAwFld() : form.DOByFld())->setFocus(Qt::OtherFocusReason);
}

} // namespace forms
