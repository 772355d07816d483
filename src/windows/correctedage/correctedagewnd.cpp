#include "windows/correctedage/correctedagewnd.h"

#include "windows/look.h"
#include "windows/named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace gui {

CorrectedAgeWnd::CorrectedAgeWnd()
    : ToolWnd(tr("Corrected Age"))
{
    createControls();
}

// A new window is filled afresh from the calculator.
void CorrectedAgeWnd::takeFromCalculator(const forms::DateForm *calculator, const std::optional<age::Subtraction> &)
{
    forms::fillCorrectedAgeForm(*this, calculator);
}

// clang-format off
QLineEdit *CorrectedAgeWnd::DOTyFld() const { return findControl<QLineEdit>(this, "DOTyFld"); }
QLineEdit *CorrectedAgeWnd::DOTmFld() const { return findControl<QLineEdit>(this, "DOTmFld"); }
QLineEdit *CorrectedAgeWnd::DOTdFld() const { return findControl<QLineEdit>(this, "DOTdFld"); }
QLineEdit *CorrectedAgeWnd::DOByFld() const { return findControl<QLineEdit>(this, "DOByFld"); }
QLineEdit *CorrectedAgeWnd::DOBmFld() const { return findControl<QLineEdit>(this, "DOBmFld"); }
QLineEdit *CorrectedAgeWnd::DOBdFld() const { return findControl<QLineEdit>(this, "DOBdFld"); }
QLineEdit *CorrectedAgeWnd::DueYFld() const { return findControl<QLineEdit>(this, "DueYFld"); }
QLineEdit *CorrectedAgeWnd::DueMFld() const { return findControl<QLineEdit>(this, "DueMFld"); }
QLineEdit *CorrectedAgeWnd::DueDFld() const { return findControl<QLineEdit>(this, "DueDFld"); }
QLineEdit *CorrectedAgeWnd::GAwFld() const { return findControl<QLineEdit>(this, "GAwFld"); }
QLineEdit *CorrectedAgeWnd::GAdFld() const { return findControl<QLineEdit>(this, "GAdFld"); }
QLabel *CorrectedAgeWnd::TermCaption() const { return findControl<QLabel>(this, "TermCaption"); }
QComboBox *CorrectedAgeWnd::TermBox() const { return findControl<QComboBox>(this, "TermBox"); }
QCheckBox *CorrectedAgeWnd::RoundBox() const { return findControl<QCheckBox>(this, "RoundBox"); }
QLineEdit *CorrectedAgeWnd::EarlyWFld() const { return findControl<QLineEdit>(this, "EarlyWFld"); }
QLineEdit *CorrectedAgeWnd::EarlyDFld() const { return findControl<QLineEdit>(this, "EarlyDFld"); }
QLineEdit *CorrectedAgeWnd::AgeYFld() const { return findControl<QLineEdit>(this, "AgeYFld"); }
QLineEdit *CorrectedAgeWnd::AgeMfld() const { return findControl<QLineEdit>(this, "AgeMfld"); }
QLineEdit *CorrectedAgeWnd::AgeDFld() const { return findControl<QLineEdit>(this, "AgeDFld"); }
QLineEdit *CorrectedAgeWnd::CorrYFld() const { return findControl<QLineEdit>(this, "CorrYFld"); }
QLineEdit *CorrectedAgeWnd::CorrMFld() const { return findControl<QLineEdit>(this, "CorrMFld"); }
QLineEdit *CorrectedAgeWnd::CorrDFld() const { return findControl<QLineEdit>(this, "CorrDFld"); }
QLineEdit *CorrectedAgeWnd::AgeWeeksFld() const { return findControl<QLineEdit>(this, "AgeWeeksFld"); }
QLineEdit *CorrectedAgeWnd::CorrWeeksFld() const { return findControl<QLineEdit>(this, "CorrWeeksFld"); }
QLabel *CorrectedAgeWnd::Notes() const { return findControl<QLabel>(this, "Notes"); }
QPushButton *CorrectedAgeWnd::CalcBtn() const { return findControl<QPushButton>(this, "CalcBtn"); }
// clang-format on

forms::GestationSource CorrectedAgeWnd::gestationSource() const
{
    return m_gestationSource;
}

age::Term CorrectedAgeWnd::term() const
{
    return static_cast<age::Term>(TermBox()->currentData().toInt());
}

age::GestationRounding CorrectedAgeWnd::rounding() const
{
    return RoundBox()->isChecked() ? age::GestationRounding::ToWholeWeeks : age::GestationRounding::Exact;
}

QWidget *CorrectedAgeWnd::formWindow()
{
    return this;
}

void CorrectedAgeWnd::calculate()
{
    forms::calculateCorrectedAge(*this);
    // More notes than the window has room for make it grow.
    pageGrew();
}

void CorrectedAgeWnd::copyResults()
{
    forms::copyCorrectedAge(*this);
    pageGrew();
}

void CorrectedAgeWnd::dueDateEdited()
{
    // The other entry would no longer agree; Calculate fills it in again.
    m_gestationSource = forms::GestationSource::DueDate;
    GAwFld()->clear();
    GAdFld()->clear();
}

void CorrectedAgeWnd::gestationEdited()
{
    m_gestationSource = forms::GestationSource::GestationalAge;
    DueYFld()->clear();
    DueMFld()->clear();
    DueDFld()->clear();
}

void CorrectedAgeWnd::keyPressEvent(QKeyEvent *event)
{
    // Enter in a field or the term box (which pass it on) computes; a
    // focused button takes Enter itself.
    if (look::isPlainKey(event) && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        CalcBtn()->click();
        return;
    }
    ToolWnd::keyPressEvent(event);
}

} // namespace gui
