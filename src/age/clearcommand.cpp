#include "age/clearcommand.h"

#include "age/dateform.h"

#include <QLineEdit>

namespace age {

void clear(DateForm &form)
{
    for (QLineEdit *field : {form.DOByFld(), form.DOBmFld(), form.DOBdFld(), form.DOTyFld(), form.DOTmFld(),
                             form.DOTdFld(), form.AgeYFld(), form.AgeMfld(), form.AgeDFld()})
        field->clear();
    form.DOTyFld()->setFocus(Qt::OtherFocusReason);
    fillDateOfTesting(form);
}

} // namespace age
