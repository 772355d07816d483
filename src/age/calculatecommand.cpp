#include "age/calculatecommand.h"

#include "age/agerule.h"
#include "age/dateform.h"
#include "age/numberreader.h"
#include "age/today.h"
#include "app/versioninfo.h"

#include <QLineEdit>
#include <QMessageBox>

namespace age {

namespace {

void showMessage(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral(TEMPELLO_NAME), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("CalculateMessage"));
    box.exec();
}

} // namespace

void calculate(DateForm &form)
{
    const std::int64_t currentYear = today().year;
    const Outcome outcome = computeAge(currentYear, [&form](Field field) {
        return readNumber(entryField(form, field)->text().toStdString());
    });

    if (const auto *failure = std::get_if<Failure>(&outcome)) {
        showMessage(form.formWindow(), QString::fromStdString(failure->message));
        QLineEdit *field = entryField(form, failure->field);
        field->setFocus(Qt::OtherFocusReason);
        // Selected, so that typing replaces the refused entry.
        field->selectAll();
        return;
    }

    const Age &result = std::get<Age>(outcome);
    form.AgeYFld()->setText(QString::number(result.years));
    form.AgeMfld()->setText(QString::number(result.months));
    form.AgeDFld()->setText(QString::number(result.days));
}

} // namespace age
