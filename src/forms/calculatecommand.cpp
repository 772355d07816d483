#include "forms/calculatecommand.h"

#include "age/agerule.h"
#include "age/today.h"
#include "forms/dateform.h"
#include "forms/fields.h"

namespace forms {

void calculate(DateForm &form)
{
    const age::Outcome outcome = age::computeAge(age::today().year, [&form](age::Field field) {
        return readField(entryField(form, field));
    });

    if (const auto *failure = std::get_if<age::Failure>(&outcome)) {
        refuse(form, failure->message, entryField(form, failure->field));
        return;
    }
    writeAge(std::get<age::Age>(outcome), form.AgeYFld(), form.AgeMfld(), form.AgeDFld());
}

} // namespace forms
