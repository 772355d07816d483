#include "windows/correctedage/correctedagewnd.h"

#include "age/correctionreport.h"
#include "age/numberreader.h"
#include "age/today.h"
#include "app/versioninfo.h"
#include "windows/main/controlwnd.h"
#include "windows/windowicon.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace gui {

namespace {

QPointer<CorrectedAgeWnd> &liveInstance()
{
    static QPointer<CorrectedAgeWnd> instance;
    return instance;
}

std::int64_t readField(const QLineEdit *field)
{
    return age::readNumber(field->text().toStdString());
}

age::DateEntry readDate(const QLineEdit *year, const QLineEdit *month, const QLineEdit *day)
{
    return {readField(year), readField(month), readField(day)};
}

void writeDate(const age::DateEntry &date, QLineEdit *year, QLineEdit *month, QLineEdit *day)
{
    year->setText(QString::number(date.year));
    month->setText(QString::number(date.month));
    day->setText(QString::number(date.day));
}

void writeAge(const age::Age &age, QLineEdit *years, QLineEdit *months, QLineEdit *days)
{
    years->setText(QString::number(age.years));
    months->setText(QString::number(age.months));
    days->setText(QString::number(age.days));
}

} // namespace

CorrectedAgeWnd::CorrectedAgeWnd()
{
    // A closed window is gone; the accessor then builds a new one, filled
    // afresh from the calculator.
    setAttribute(Qt::WA_DeleteOnClose);
    setIconOnceDrawn(this);
    Layout();
    CreateControls();
    Event_Open();
}

CorrectedAgeWnd *CorrectedAgeWnd::existing()
{
    return liveInstance();
}

template<typename Control>
Control *CorrectedAgeWnd::control(const char *name) const
{
    return findChild<Control *>(QLatin1String(name));
}

QLabel *CorrectedAgeWnd::Title() const { return control<QLabel>("Title"); }
QLineEdit *CorrectedAgeWnd::DOTyFld() const { return control<QLineEdit>("DOTyFld"); }
QLineEdit *CorrectedAgeWnd::DOTmFld() const { return control<QLineEdit>("DOTmFld"); }
QLineEdit *CorrectedAgeWnd::DOTdFld() const { return control<QLineEdit>("DOTdFld"); }
QLineEdit *CorrectedAgeWnd::DOByFld() const { return control<QLineEdit>("DOByFld"); }
QLineEdit *CorrectedAgeWnd::DOBmFld() const { return control<QLineEdit>("DOBmFld"); }
QLineEdit *CorrectedAgeWnd::DOBdFld() const { return control<QLineEdit>("DOBdFld"); }
QLineEdit *CorrectedAgeWnd::DueYFld() const { return control<QLineEdit>("DueYFld"); }
QLineEdit *CorrectedAgeWnd::DueMFld() const { return control<QLineEdit>("DueMFld"); }
QLineEdit *CorrectedAgeWnd::DueDFld() const { return control<QLineEdit>("DueDFld"); }
QLineEdit *CorrectedAgeWnd::GAwFld() const { return control<QLineEdit>("GAwFld"); }
QLineEdit *CorrectedAgeWnd::GAdFld() const { return control<QLineEdit>("GAdFld"); }
QComboBox *CorrectedAgeWnd::TermBox() const { return control<QComboBox>("TermBox"); }
QLineEdit *CorrectedAgeWnd::EarlyWFld() const { return control<QLineEdit>("EarlyWFld"); }
QLineEdit *CorrectedAgeWnd::EarlyDFld() const { return control<QLineEdit>("EarlyDFld"); }
QLineEdit *CorrectedAgeWnd::AgeYFld() const { return control<QLineEdit>("AgeYFld"); }
QLineEdit *CorrectedAgeWnd::AgeMFld() const { return control<QLineEdit>("AgeMFld"); }
QLineEdit *CorrectedAgeWnd::AgeDFld() const { return control<QLineEdit>("AgeDFld"); }
QLineEdit *CorrectedAgeWnd::CorrYFld() const { return control<QLineEdit>("CorrYFld"); }
QLineEdit *CorrectedAgeWnd::CorrMFld() const { return control<QLineEdit>("CorrMFld"); }
QLineEdit *CorrectedAgeWnd::CorrDFld() const { return control<QLineEdit>("CorrDFld"); }
QLabel *CorrectedAgeWnd::Notes() const { return control<QLabel>("Notes"); }
QPushButton *CorrectedAgeWnd::CalcBtn() const { return control<QPushButton>("CalcBtn"); }
QPushButton *CorrectedAgeWnd::CopyBtn() const { return control<QPushButton>("CopyBtn"); }
QPushButton *CorrectedAgeWnd::CloseBtn() const { return control<QPushButton>("CloseBtn"); }

age::Term CorrectedAgeWnd::term() const
{
    return static_cast<age::Term>(TermBox()->currentData().toInt());
}

QLineEdit *CorrectedAgeWnd::fieldFor(age::Field field) const
{
    switch (field) {
    case age::Field::DOBy: return DOByFld();
    case age::Field::DOBm: return DOBmFld();
    case age::Field::DOBd: return DOBdFld();
    case age::Field::DOTy: return DOTyFld();
    case age::Field::DOTm: return DOTmFld();
    case age::Field::DOTd: return DOTdFld();
    }
    return nullptr;
}

QLineEdit *CorrectedAgeWnd::fieldFor(age::GestationField field) const
{
    return field == age::GestationField::Weeks ? GAwFld() : GAdFld();
}

void CorrectedAgeWnd::CalcBtn_Action()
{
    calculate();
}

void CorrectedAgeWnd::CopyBtn_Action()
{
    const std::optional<age::Correction> correction = calculate();
    if (!correction)
        return;
    // The entries passed every check, so they read as the numbers computed with.
    const std::string summary = age::correctionSummary(
        readDate(DOByFld(), DOBmFld(), DOBdFld()), readDate(DOTyFld(), DOTmFld(), DOTdFld()),
        {readField(GAwFld()), readField(GAdFld())}, term(), *correction);
    QGuiApplication::clipboard()->setText(QString::fromStdString(summary));
}

std::optional<age::Correction> CorrectedAgeWnd::calculate()
{
    const age::CorrectionOutcome outcome = age::computeCorrectedAge(
        age::today().year, [this](age::Field field) { return readField(fieldFor(field)); },
        [this](age::GestationField field) { return readField(fieldFor(field)); }, term());

    if (const auto *failure = std::get_if<age::Failure>(&outcome)) {
        refuse(failure->message, fieldFor(failure->field));
        return std::nullopt;
    }
    if (const auto *failure = std::get_if<age::GestationFailure>(&outcome)) {
        refuse(failure->message, fieldFor(failure->field));
        return std::nullopt;
    }
    const auto &correction = std::get<age::Correction>(outcome);
    showResults(correction);
    return correction;
}

void CorrectedAgeWnd::CloseBtn_Action()
{
    close();
}

void CorrectedAgeWnd::refuse(const std::string &message, QLineEdit *field)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral(TEMPELLO_NAME), QString::fromStdString(message),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("CorrectedAgeMessage"));
    box.exec();
    field->setFocus(Qt::OtherFocusReason);
    // Selected, so that typing replaces the refused entry.
    field->selectAll();
}

void CorrectedAgeWnd::showResults(const age::Correction &correction)
{
    writeDate(correction.dueDate, DueYFld(), DueMFld(), DueDFld());
    EarlyWFld()->setText(QString::number(correction.daysEarly / 7));
    EarlyDFld()->setText(QString::number(correction.daysEarly % 7));
    writeAge(correction.chronological, AgeYFld(), AgeMFld(), AgeDFld());
    if (correction.corrected) {
        writeAge(*correction.corrected, CorrYFld(), CorrMFld(), CorrDFld());
    } else {
        for (QLineEdit *field : {CorrYFld(), CorrMFld(), CorrDFld()})
            field->clear();
    }
    QStringList notes;
    for (const std::string &note : age::correctionNotes(correction))
        notes << QString::fromStdString(note);
    Notes()->setText(notes.join(QLatin1Char('\n')));
}

void CorrectedAgeWnd::Event_Open()
{
    const age::DateEntry today = age::today();
    age::DateEntry test = today;
    std::optional<age::DateEntry> birth;
    if (const ControlWnd *calculator = ControlWnd::existing()) {
        const age::DateEntry calcTest =
            readDate(calculator->DOTyFld(), calculator->DOTmFld(), calculator->DOTdFld());
        const age::DateEntry calcBirth =
            readDate(calculator->DOByFld(), calculator->DOBmFld(), calculator->DOBdFld());
        if (age::isAcceptedTestDate(calcTest))
            test = calcTest;
        if (age::isAcceptedBirthDate(today.year, calcBirth))
            birth = calcBirth;
    }
    writeDate(test, DOTyFld(), DOTmFld(), DOTdFld());
    if (birth)
        writeDate(*birth, DOByFld(), DOBmFld(), DOBdFld());
    // The first thing left to type: the date of birth, or else the
    // gestational age.
    (birth ? GAwFld() : DOByFld())->setFocus(Qt::OtherFocusReason);
}

void CorrectedAgeWnd::keyPressEvent(QKeyEvent *event)
{
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    // Enter in a field or the term box (which pass it on) computes; a
    // focused button takes Enter itself.
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        CalcBtn()->click();
        return;
    }
    if (plain && event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace gui

gui::CorrectedAgeWnd *CorrectedAgeWnd()
{
    QPointer<gui::CorrectedAgeWnd> &instance = gui::liveInstance();
    if (!instance) {
        instance = new gui::CorrectedAgeWnd;
        instance->show();
    }
    return instance;
}
