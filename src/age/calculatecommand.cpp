#include "age/calculatecommand.h"

#include "age/agerule.h"
#include "age/numberreader.h"
#include "age/today.h"
#include "app/versioninfo.h"
#include "windows/main/controlwnd.h"

#include <QLineEdit>
#include <QMessageBox>

namespace age {

namespace {

QLineEdit *fieldFor(const gui::ControlWnd &window, Field field)
{
    switch (field) {
    case Field::DOBy: return window.DOByFld();
    case Field::DOBm: return window.DOBmFld();
    case Field::DOBd: return window.DOBdFld();
    case Field::DOTy: return window.DOTyFld();
    case Field::DOTm: return window.DOTmFld();
    case Field::DOTd: return window.DOTdFld();
    }
    return nullptr;
}

void showMessage(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral(TEMPELLO_NAME), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("CalculateMessage"));
    box.exec();
}

} // namespace

void calculate(gui::ControlWnd &window)
{
    const std::int64_t currentYear = today().year();
    const Outcome outcome = computeAge(currentYear, [&window](Field field) {
        return readNumber(fieldFor(window, field)->text().toStdString());
    });

    if (const auto *failure = std::get_if<Failure>(&outcome)) {
        showMessage(&window, QString::fromStdString(failure->message));
        QLineEdit *field = fieldFor(window, failure->field);
        field->setFocus(Qt::OtherFocusReason);
        // Selected, so that typing replaces the refused entry.
        field->selectAll();
        return;
    }

    const Age &result = std::get<Age>(outcome);
    window.AgeYFld()->setText(QString::number(result.years));
    window.AgeMfld()->setText(QString::number(result.months));
    window.AgeDFld()->setText(QString::number(result.days));
}

} // namespace age
