#include "age/clearcommand.h"

#include "age/today.h"
#include "windows/main/controlwnd.h"

#include <QLabel>
#include <QLineEdit>

namespace age {

void clear(gui::ControlWnd &window)
{
    for (QLineEdit *field : {window.DOByFld(), window.DOBmFld(), window.DOBdFld(), window.DOTyFld(),
                             window.DOTmFld(), window.DOTdFld(), window.AgeYFld(), window.AgeMfld(),
                             window.AgeDFld()})
        field->clear();
    window.DOTyFld()->setFocus(Qt::OtherFocusReason);
    window.Purpose()->hide();
    fillDateOfTesting(window);
}

void fillDateOfTesting(gui::ControlWnd &window)
{
    const QDate date = today();
    window.DOTyFld()->setText(QString::number(date.year()));
    window.DOTmFld()->setText(QString::number(date.month()));
    window.DOTdFld()->setText(QString::number(date.day()));
}

} // namespace age
