#include "age/correctedagecommand.h"

#include "age/correctionreport.h"
#include "age/numberreader.h"
#include "age/today.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace age {

namespace {

std::int64_t read(const QLineEdit *field)
{
    return readNumber(field->text().toStdString());
}

DateEntry readBirth(const DateForm &form)
{
    return {read(form.DOByFld()), read(form.DOBmFld()), read(form.DOBdFld())};
}

DateEntry readTest(const DateForm &form)
{
    return {read(form.DOTyFld()), read(form.DOTmFld()), read(form.DOTdFld())};
}

void write(QLineEdit *field, std::int64_t number)
{
    field->setText(QString::number(number));
}

void writeAge(const Age &age, QLineEdit *years, QLineEdit *months, QLineEdit *days)
{
    write(years, age.years);
    write(months, age.months);
    write(days, age.days);
}

void writeDate(const DateEntry &date, QLineEdit *year, QLineEdit *month, QLineEdit *day)
{
    write(year, date.year);
    write(month, date.month);
    write(day, date.day);
}

void showResults(CorrectedAgeForm &form, const Correction &correction)
{
    writeDate(correction.dueDate, form.DueYFld(), form.DueMFld(), form.DueDFld());
    write(form.EarlyWFld(), correction.daysEarly / 7);
    write(form.EarlyDFld(), correction.daysEarly % 7);
    writeAge(correction.chronological, form.AgeYFld(), form.AgeMfld(), form.AgeDFld());
    if (correction.corrected) {
        writeAge(*correction.corrected, form.CorrYFld(), form.CorrMFld(), form.CorrDFld());
    } else {
        for (QLineEdit *field : {form.CorrYFld(), form.CorrMFld(), form.CorrDFld()})
            field->clear();
    }
    QStringList notes;
    for (const std::string &note : correctionNotes(correction))
        notes << QString::fromStdString(note);
    form.Notes()->setText(notes.join(QLatin1Char('\n')));
}

} // namespace

QLineEdit *gestationField(const CorrectedAgeForm &form, GestationField field)
{
    return field == GestationField::Weeks ? form.GAwFld() : form.GAdFld();
}

std::optional<Correction> calculateCorrectedAge(CorrectedAgeForm &form)
{
    const CorrectionOutcome outcome = computeCorrectedAge(
        today().year, [&form](Field field) { return read(entryField(form, field)); },
        [&form](GestationField field) { return read(gestationField(form, field)); }, form.term());

    if (const auto *failure = std::get_if<Failure>(&outcome)) {
        refuse(form, failure->message, entryField(form, failure->field));
        return std::nullopt;
    }
    if (const auto *failure = std::get_if<GestationFailure>(&outcome)) {
        refuse(form, failure->message, gestationField(form, failure->field));
        return std::nullopt;
    }
    const auto &correction = std::get<Correction>(outcome);
    showResults(form, correction);
    return correction;
}

void copyCorrectedAge(CorrectedAgeForm &form)
{
    const std::optional<Correction> correction = calculateCorrectedAge(form);
    if (!correction)
        return;
    // The entries passed every check, so they read as the numbers computed with.
    const Gestation gestation{read(form.GAwFld()), read(form.GAdFld())};
    const std::string summary = correctionSummary(readBirth(form), readTest(form), gestation, form.term(), *correction);
    QGuiApplication::clipboard()->setText(QString::fromStdString(summary));
}

void fillCorrectedAgeForm(CorrectedAgeForm &form, const DateForm *calculator)
{
    const DateEntry today = age::today();
    DateEntry test = today;
    std::optional<DateEntry> birth;
    if (calculator) {
        if (const DateEntry entered = readTest(*calculator); isAcceptedTestDate(entered))
            test = entered;
        if (const DateEntry entered = readBirth(*calculator); isAcceptedBirthDate(today.year, entered))
            birth = entered;
    }
    writeDate(test, form.DOTyFld(), form.DOTmFld(), form.DOTdFld());
    if (birth)
        writeDate(*birth, form.DOByFld(), form.DOBmFld(), form.DOBdFld());
    (birth ? form.GAwFld() : form.DOByFld())->setFocus(Qt::OtherFocusReason);
}

} // namespace age
