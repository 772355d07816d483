#include "forms/dateform.h"

#include "age/today.h"
#include "forms/fields.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>

#include <utility>

namespace forms {

namespace {

std::function<void(const Refusal &)> &refusalSink()
{
    static std::function<void(const Refusal &)> sink;
    return sink;
}

} // namespace

QLineEdit *entryField(const DateForm &form, age::Field field)
{
    switch (field) {
    case age::Field::DOBy: return form.DOByFld();
    case age::Field::DOBm: return form.DOBmFld();
    case age::Field::DOBd: return form.DOBdFld();
    case age::Field::DOTy: return form.DOTyFld();
    case age::Field::DOTm: return form.DOTmFld();
    case age::Field::DOTd: return form.DOTdFld();
    }
    return nullptr;
}

void refuse(DateForm &form, const QString &message, QLineEdit *field)
{
    const Refusal refusal{QGuiApplication::applicationDisplayName(), message, form.formWindow()};
    if (refusalSink()) {
        refusalSink()(refusal);
    } else {
        QMessageBox box(QMessageBox::Warning, refusal.title, refusal.text, QMessageBox::Ok, refusal.parent);
        box.setObjectName(QStringLiteral("CalculateMessage"));
        box.exec();
    }
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void setRefusalSinkForTesting(std::function<void(const Refusal &)> sink)
{
    refusalSink() = std::move(sink);
}

void fillDateOfTesting(const DateForm &form)
{
    writeDate(age::today(), form.DOTyFld(), form.DOTmFld(), form.DOTdFld());
}

} // namespace forms
