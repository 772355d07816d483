#include "forms/calculatecommand.h"

#include "age/today.h"
#include "forms/dateform.h"
#include "forms/fields.h"
#include "forms/words.h"

namespace forms {

std::optional<age::Subtraction> calculate(DateForm &form)
{
    const age::WorkedOutcome outcome = age::workAge(age::today().year, [&form](age::Field field) {
        return numberIn(entryField(form, field));
    });

    if (const auto *failure = std::get_if<age::Failure>(&outcome)) {
        refuse(form, wordOf(failure->message), entryField(form, failure->field));
        return std::nullopt;
    }
    const auto &worked = std::get<age::Subtraction>(outcome);
    writeAge(worked.age, form.AgeYFld(), form.AgeMfld(), form.AgeDFld());
    return worked;
}

} // namespace forms
