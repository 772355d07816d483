#pragma once

#include "age/agedetails.h"
#include "windows/singlewindow.h"
#include "windows/toolwnd.h"

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace gui {

// The Age Details window: the calculator's last age worked out as on a
// record form, the date of testing above, the date of birth below, the
// borrows between, then the same age as total months and days, exact days
// and decimal years, and, when the user picks a publisher's rule, rounded to
// a month. It shows what it is given and computes nothing of its own: every
// figure comes from the age library. It exists once and leaves the
// calculator window as it is.
class AgeDetailsWnd : public ToolWnd, public SingleWindow<AgeDetailsWnd>
{
    Q_OBJECT

public:
    // Starts with nothing to show.
    AgeDetailsWnd();

    QPlainTextEdit *GridView() const;
    QPlainTextEdit *Steps() const;
    QLineEdit *TotalMFld() const;
    QLineEdit *TotalDFld() const;
    QLineEdit *ExactDFld() const;
    QLineEdit *DecimalYFld() const;
    QComboBox *RoundingBox() const;
    QLabel *RoundedCaption() const;
    QLineEdit *RoundedFld() const;
    QLabel *Note() const;

    // Shows the calculator's last age when it opens, and follows each new
    // one; nothing while there is none.
    void takeFromCalculator(const forms::DateForm *, const std::optional<age::Subtraction> &lastAge) override;
    void calculatorCalculated(const std::optional<age::Subtraction> &age) override;

    // Shows the details of an age that the rule worked out.
    void showWorked(const age::Subtraction &worked);
    // Says that there is nothing to show yet.
    void showNothing();

    age::MonthRounding rounding() const;

    // Puts the grid and every figure on the clipboard as plain text.
    void copyResults() override;

private:
    void createControls();
    void showRounding();

    std::optional<age::AgeDetails> m_details;
};

} // namespace gui
