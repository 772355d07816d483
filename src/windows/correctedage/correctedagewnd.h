#pragma once

#include "forms/correctedagecommand.h"
#include "windows/singlewindow.h"
#include "windows/toolwnd.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gui {

// The Corrected Age window: the date of testing, the date of birth, the due
// date or the gestational age (typing one empties the other, which Calculate
// fills in), the term and the rounding to whole weeks, and from them how
// early the child was born, the chronological age and the age corrected for
// prematurity, each also in weeks and days, with notes in plain words. It is
// opened from the Tools menu, exists once, and leaves the calculator window as
// it is.
class CorrectedAgeWnd : public ToolWnd, public forms::CorrectedAgeForm, public SingleWindow<CorrectedAgeWnd>
{
    Q_OBJECT

public:
    CorrectedAgeWnd();

    // The dates start as the calculator's, where it holds any (see
    // forms::fillCorrectedAgeForm); later Calculates there leave them alone.
    void takeFromCalculator(const forms::DateForm *calculator, const std::optional<age::Subtraction> &) override;

    QLineEdit *DOTyFld() const override;
    QLineEdit *DOTmFld() const override;
    QLineEdit *DOTdFld() const override;
    QLineEdit *DOByFld() const override;
    QLineEdit *DOBmFld() const override;
    QLineEdit *DOBdFld() const override;
    QLineEdit *DueYFld() const override;
    QLineEdit *DueMFld() const override;
    QLineEdit *DueDFld() const override;
    QLineEdit *GAwFld() const override;
    QLineEdit *GAdFld() const override;
    QLabel *TermCaption() const;
    QComboBox *TermBox() const;
    QCheckBox *RoundBox() const;
    QLineEdit *EarlyWFld() const override;
    QLineEdit *EarlyDFld() const override;
    QLineEdit *AgeYFld() const override;
    QLineEdit *AgeMfld() const override;
    QLineEdit *AgeDFld() const override;
    QLineEdit *CorrYFld() const override;
    QLineEdit *CorrMFld() const override;
    QLineEdit *CorrDFld() const override;
    QLineEdit *AgeWeeksFld() const override;
    QLineEdit *CorrWeeksFld() const override;
    QLabel *Notes() const override;
    QPushButton *CalcBtn() const;

    forms::GestationSource gestationSource() const override;
    age::Term term() const override;
    age::GestationRounding rounding() const override;
    QWidget *formWindow() override;

    void calculate();
    void copyResults() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();
    // Typing in one of the two makes it the source and empties the other.
    void dueDateEdited();
    void gestationEdited();

    forms::GestationSource m_gestationSource = forms::GestationSource::GestationalAge;
};

} // namespace gui
