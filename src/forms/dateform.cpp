#include "forms/dateform.h"

#include "age/today.h"
#include "forms/fields.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>

namespace forms {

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

void refuse(DateForm &form, const std::string &message, QLineEdit *field)
{
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), QString::fromStdString(message),
                    QMessageBox::Ok, form.formWindow());
    box.setObjectName(QStringLiteral("CalculateMessage"));
    box.exec();
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void fillDateOfTesting(const DateForm &form)
{
    writeDate(age::today(), form.DOTyFld(), form.DOTmFld(), form.DOTdFld());
}

} // namespace forms
