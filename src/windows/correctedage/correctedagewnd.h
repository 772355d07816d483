#pragma once

#include "age/correctedage.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gui {

// The Corrected Age window: the date of testing, the date of birth, the
// gestational age and the term, and from them the due date, how early the
// child was born, the chronological age and the age corrected for
// prematurity, with notes in plain words. It is opened from the Tools menu,
// exists once, and leaves the calculator window as it is.
class CorrectedAgeWnd : public QWidget
{
    Q_OBJECT

public:
    CorrectedAgeWnd();

    // The live window, or null; never creates one.
    static CorrectedAgeWnd *existing();

    void Layout();
    void CreateControls();
    void CreateControls0();

    QLabel *Title() const;
    QLineEdit *DOTyFld() const;
    QLineEdit *DOTmFld() const;
    QLineEdit *DOTdFld() const;
    QLineEdit *DOByFld() const;
    QLineEdit *DOBmFld() const;
    QLineEdit *DOBdFld() const;
    QLineEdit *DueYFld() const;
    QLineEdit *DueMFld() const;
    QLineEdit *DueDFld() const;
    QLineEdit *GAwFld() const;
    QLineEdit *GAdFld() const;
    QComboBox *TermBox() const;
    QLineEdit *EarlyWFld() const;
    QLineEdit *EarlyDFld() const;
    QLineEdit *AgeYFld() const;
    QLineEdit *AgeMFld() const;
    QLineEdit *AgeDFld() const;
    QLineEdit *CorrYFld() const;
    QLineEdit *CorrMFld() const;
    QLineEdit *CorrDFld() const;
    QLabel *Notes() const;
    QPushButton *CalcBtn() const;
    QPushButton *CopyBtn() const;
    QPushButton *CloseBtn() const;

    // Computes and shows the results, or refuses the first bad entry with a
    // message and the focus in its field.
    void CalcBtn_Action();
    // Computes afresh, so that the text matches the entries, and puts the
    // summary on the clipboard.
    void CopyBtn_Action();
    void CloseBtn_Action();

    // Fills the dates from the calculator window where it holds dates it
    // would accept, else the date of testing with today's date.
    void Event_Open();

    age::Term term() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    template<typename Control>
    Control *control(const char *name) const;
    QLineEdit *fieldFor(age::Field field) const;
    QLineEdit *fieldFor(age::GestationField field) const;
    std::optional<age::Correction> calculate();
    void refuse(const std::string &message, QLineEdit *field);
    void showResults(const age::Correction &correction);
};

} // namespace gui

// The Corrected Age window's single instance, created and shown on first call.
gui::CorrectedAgeWnd *CorrectedAgeWnd();
