#include "age/dateform.h"

#include "age/today.h"
#include "app/versioninfo.h"

#include <QLineEdit>
#include <QMessageBox>

namespace age {

QLineEdit *entryField(const DateForm &form, Field field)
{
    switch (field) {
    case Field::DOBy: return form.DOByFld();
    case Field::DOBm: return form.DOBmFld();
    case Field::DOBd: return form.DOBdFld();
    case Field::DOTy: return form.DOTyFld();
    case Field::DOTm: return form.DOTmFld();
    case Field::DOTd: return form.DOTdFld();
    }
    return nullptr;
}

void refuse(DateForm &form, const std::string &message, QLineEdit *field)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral(TEMPELLO_NAME), QString::fromStdString(message),
                    QMessageBox::Ok, form.formWindow());
    box.setObjectName(QStringLiteral("CalculateMessage"));
    box.exec();
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void fillDateOfTesting(const DateForm &form)
{
    const DateEntry date = today();
    form.DOTyFld()->setText(QString::number(date.year));
    form.DOTmFld()->setText(QString::number(date.month));
    form.DOTdFld()->setText(QString::number(date.day));
}

} // namespace age
