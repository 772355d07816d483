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

void showResults(CorrectedAgeForm &form, const age::Correction &correction)
{
    writeDate(correction.dueDate, form.DueYFld(), form.DueMFld(), form.DueDFld());
    writeNumber(form.EarlyWFld(), correction.daysEarly / 7);
    writeNumber(form.EarlyDFld(), correction.daysEarly % 7);
    writeAge(correction.chronological, form.AgeYFld(), form.AgeMfld(), form.AgeDFld());
    if (correction.corrected) {
        writeAge(*correction.corrected, form.CorrYFld(), form.CorrMFld(), form.CorrDFld());
    } else {
        for (QLineEdit *field : {form.CorrYFld(), form.CorrMFld(), form.CorrDFld()})
            field->clear();
    }
    QStringList notes;
    for (const std::string &note : age::correctionNotes(correction))
        notes << QString::fromStdString(note);
    form.Notes()->setText(notes.join(QLatin1Char('\n')));
}

} // namespace

QLineEdit *gestationField(const CorrectedAgeForm &form, age::GestationField field)
{
    return field == age::GestationField::Weeks ? form.GAwFld() : form.GAdFld();
}

std::optional<age::Correction> calculateCorrectedAge(CorrectedAgeForm &form)
{
    const age::CorrectionOutcome outcome = age::computeCorrectedAge(
        age::today().year, [&form](age::Field field) { return readField(entryField(form, field)); },
        [&form](age::GestationField field) { return readField(gestationField(form, field)); }, form.term());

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
    const age::Gestation gestation{readField(form.GAwFld()), readField(form.GAdFld())};
    const std::string summary = age::correctionSummary(readBirth(form), readTest(form), gestation, form.term(),
                                                       *correction);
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
