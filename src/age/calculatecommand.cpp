#include "age/calculatecommand.h"

#include "age/agerule.h"
#include "age/dateform.h"
#include "age/numberreader.h"
#include "age/today.h"

#include <QLineEdit>

namespace age {

void calculate(DateForm &form)
{
    const std::int64_t currentYear = today().year;
    const Outcome outcome = computeAge(currentYear, [&form](Field field) {
        return readNumber(entryField(form, field)->text().toStdString());
    });

    if (const auto *failure = std::get_if<Failure>(&outcome)) {
        refuse(form, failure->message, entryField(form, failure->field));
        return;
    }

    const Age &result = std::get<Age>(outcome);
    form.AgeYFld()->setText(QString::number(result.years));
    form.AgeMfld()->setText(QString::number(result.months));
    form.AgeDFld()->setText(QString::number(result.days));
}

} // namespace age
