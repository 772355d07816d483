#include "forms/clearcommand.h"

#include "forms/dateform.h"

#include <QLineEdit>

namespace forms {

void clear(DateForm &form)
{
    for (QLineEdit *field : {form.DOByFld(), form.DOBmFld(), form.DOBdFld(), form.DOTyFld(), form.DOTmFld(),
                             form.DOTdFld(), form.AgeYFld(), form.AgeMfld(), form.AgeDFld()})
        field->clear();
    form.DOTyFld()->setFocus(Qt::OtherFocusReason);
    fillDateOfTesting(form);
}

} // namespace forms
