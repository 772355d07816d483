#pragma once

// The commands of the Corrected Age window, on its fields: a date form whose
// age fields hold the chronological age, with the gestational age or the due
// date, the term, and how early, the corrected age and both ages in weeks
// beside it.

#include "age/correctioncommand.h"
#include "forms/dateform.h"

#include <QStringList>

#include <optional>

class QLabel;

namespace forms {

// Which of the gestational age and the due date Calculate takes as typed.
using age::GestationSource;

class CorrectedAgeForm : public DateForm
{
public:
    // The gestational age at birth, or the due date, whichever the source
    // is; the term the correction counts to; whether the gestational age is
    // rounded to whole weeks first.
    virtual QLineEdit *GAwFld() const = 0;
    virtual QLineEdit *GAdFld() const = 0;
    virtual QLineEdit *DueYFld() const = 0;
    virtual QLineEdit *DueMFld() const = 0;
    virtual QLineEdit *DueDFld() const = 0;
    virtual GestationSource gestationSource() const = 0;
    virtual age::Term term() const = 0;
    virtual age::GestationRounding rounding() const = 0;

    // The results beyond the chronological age; the two ages also as weeks
    // and days, from the date of birth and from the due date.
    virtual QLineEdit *EarlyWFld() const = 0;
    virtual QLineEdit *EarlyDFld() const = 0;
    virtual QLineEdit *CorrYFld() const = 0;
    virtual QLineEdit *CorrMFld() const = 0;
    virtual QLineEdit *CorrDFld() const = 0;
    virtual QLineEdit *AgeWeeksFld() const = 0;
    virtual QLineEdit *CorrWeeksFld() const = 0;
    virtual QLabel *Notes() const = 0;

protected:
    ~CorrectedAgeForm() = default;
};

// The entry field of the gestational age's weeks or days.
QLineEdit *gestationField(const CorrectedAgeForm &form, age::GestationField field);

// The entry field of the due date's year, month or day.
QLineEdit *dueDateField(const CorrectedAgeForm &form, age::DueDateField field);

// Hands the entries to the age library's command (age::calculateCorrection)
// and refuses the entry it names, returning none; or fills in the gestational
// age or the due date, whichever was not the source, writes every result and
// the notes and returns the result.
std::optional<age::CorrectionResult> calculateCorrectedAge(CorrectedAgeForm &form);

// Computes afresh, so that the text matches the entries as they stand, and
// puts the result's summary on the clipboard; a refused entry copies nothing.
void copyCorrectedAge(CorrectedAgeForm &form);

// Shows the notes one to a line, and gives the label the same words as its
// accessible name, so that a screen reader reads the notes themselves;
// "No notes" while there are none.
void showNotes(QLabel *label, const QStringList &notes);

// Fills the dates of a new form from the calculator's, as age::startingDates
// chooses them: each where it holds a date the calculator accepts; otherwise
// the date of testing is today's and the date of birth stays empty. The focus
// goes to the first thing left to type.
void fillCorrectedAgeForm(CorrectedAgeForm &form, const DateForm *calculator);

} // namespace forms
