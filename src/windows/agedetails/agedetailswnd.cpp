#include "windows/agedetails/agedetailswnd.h"

#include "forms/words.h"
#include "windows/look.h"
#include "windows/named.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace gui {

namespace {

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

AgeDetailsWnd::AgeDetailsWnd()
    : ToolWnd(tr("Age Details"))
{
    createControls();
    showNothing();
}

// clang-format off
QPlainTextEdit *AgeDetailsWnd::GridView() const { return findControl<QPlainTextEdit>(this, "GridView"); }
QPlainTextEdit *AgeDetailsWnd::Steps() const { return findControl<QPlainTextEdit>(this, "Steps"); }
QLineEdit *AgeDetailsWnd::TotalMFld() const { return findControl<QLineEdit>(this, "TotalMFld"); }
QLineEdit *AgeDetailsWnd::TotalDFld() const { return findControl<QLineEdit>(this, "TotalDFld"); }
QLineEdit *AgeDetailsWnd::ExactDFld() const { return findControl<QLineEdit>(this, "ExactDFld"); }
QLineEdit *AgeDetailsWnd::DecimalYFld() const { return findControl<QLineEdit>(this, "DecimalYFld"); }
QComboBox *AgeDetailsWnd::RoundingBox() const { return findControl<QComboBox>(this, "RoundingBox"); }
QLabel *AgeDetailsWnd::RoundedCaption() const { return findControl<QLabel>(this, "RoundedCaption"); }
QLineEdit *AgeDetailsWnd::RoundedFld() const { return findControl<QLineEdit>(this, "RoundedFld"); }
QLabel *AgeDetailsWnd::Note() const { return findControl<QLabel>(this, "Note"); }
// clang-format on

void AgeDetailsWnd::takeFromCalculator(const forms::DateForm *, const std::optional<age::Subtraction> &lastAge)
{
    calculatorCalculated(lastAge);
}

void AgeDetailsWnd::calculatorCalculated(const std::optional<age::Subtraction> &age)
{
    if (age)
        showWorked(*age);
    else
        showNothing();
}

void AgeDetailsWnd::showWorked(const age::Subtraction &worked)
{
    m_details = age::ageDetails(worked);
    // The grid's own newline after its last row would leave an empty line
    // for a screen reader to stop on.
    GridView()->setPlainText(fromStd(age::ageGrid(worked, forms::words())).chopped(1));
    QStringList steps;
    for (const std::string &step : age::borrowSteps(worked, forms::words()))
        steps << fromStd(step);
    Steps()->setPlainText(steps.join(QLatin1Char('\n')));
    TotalMFld()->setText(QString::number(m_details->totalMonths));
    TotalDFld()->setText(QString::number(m_details->remainingDays));
    ExactDFld()->setText(QString::number(m_details->exactDays));
    DecimalYFld()->setText(fromStd(age::describeHundredths(m_details->decimalYearsHundredths, forms::words())));
    CopyBtn()->setEnabled(true);
    showRounding();
    pageGrew();
}

void AgeDetailsWnd::showNothing()
{
    m_details.reset();
    GridView()->setPlainText(tr("Nothing to show yet: enter the dates in the calculator and press Calculate."));
    Steps()->clear();
    for (QLineEdit *field : {TotalMFld(), TotalDFld(), ExactDFld(), DecimalYFld()})
        field->clear();
    CopyBtn()->setEnabled(false);
    showRounding();
}

age::MonthRounding AgeDetailsWnd::rounding() const
{
    return static_cast<age::MonthRounding>(RoundingBox()->currentData().toInt());
}

// The rounded age is a line of its own, named by its rule, and only there
// while a rule is chosen: it never stands in for the exact age.
void AgeDetailsWnd::showRounding()
{
    const std::optional<age::RoundedAge> rounded = m_details ? age::roundToMonth(m_details->worked.age, rounding())
                                                             : std::nullopt;
    RoundedCaption()->setVisible(rounded.has_value());
    RoundedFld()->setVisible(rounded.has_value());
    RoundedFld()->setText(rounded ? fromStd(age::describeRoundedAge(*rounded, forms::words())) : QString());
    RoundedFld()->setAccessibleName(
        tr("Rounded age, %1").arg(fromStd(age::monthRoundingName(rounding(), forms::words()))));
}

void AgeDetailsWnd::copyResults()
{
    if (!m_details)
        return;
    QGuiApplication::clipboard()->setText(fromStd(age::ageDetailsReport(*m_details, rounding(), forms::words())));
}

} // namespace gui
