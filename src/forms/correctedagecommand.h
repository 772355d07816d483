#pragma once

// The commands of the Corrected Age window, on its fields: a date form whose
// age fields hold the chronological age, with the gestational age, the term,
// and the due date, how early and the corrected age beside it.

#include "age/correctedage.h"
#include "forms/dateform.h"

#include <optional>

class QLabel;

namespace forms {

class CorrectedAgeForm : public DateForm
{
public:
    // The gestational age at birth and the term the correction counts to.
    virtual QLineEdit *GAwFld() const = 0;
    virtual QLineEdit *GAdFld() const = 0;
    virtual age::Term term() const = 0;

    // The results beyond the chronological age.
    virtual QLineEdit *DueYFld() const = 0;
    virtual QLineEdit *DueMFld() const = 0;
    virtual QLineEdit *DueDFld() const = 0;
    virtual QLineEdit *EarlyWFld() const = 0;
    virtual QLineEdit *EarlyDFld() const = 0;
    virtual QLineEdit *CorrYFld() const = 0;
    virtual QLineEdit *CorrMFld() const = 0;
    virtual QLineEdit *CorrDFld() const = 0;
    virtual QLabel *Notes() const = 0;

protected:
    ~CorrectedAgeForm() = default;
};

// The entry field of the gestational age's weeks or days.
QLineEdit *gestationField(const CorrectedAgeForm &form, age::GestationField field);

// Refuses the first bad entry, as Calculate does, and returns none; or writes
// every result and the notes and returns the correction.
std::optional<age::Correction> calculateCorrectedAge(CorrectedAgeForm &form);

// Computes afresh, so that the text matches the entries as they stand, and
// puts the summary on the clipboard; a refused entry copies nothing.
void copyCorrectedAge(CorrectedAgeForm &form);

// Fills the dates of a new form from the calculator's, each where it holds a
// date the calculator accepts; otherwise the date of testing is today's and
// the date of birth stays empty. The focus goes to the first thing left to
// type.
void fillCorrectedAgeForm(CorrectedAgeForm &form, const DateForm *calculator);

} // namespace forms
