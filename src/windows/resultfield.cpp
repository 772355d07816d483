#include "windows/resultfield.h"

#include <QStyleOptionFrame>

namespace gui {

ResultField::ResultField(QWidget *parent)
    : TextField(parent)
{
    setReadOnly(true);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // QLineEdit::setText cuts text to maxLength; the user cannot type here, so
    // no limit is needed, and an age of 100 years or more shows in full.
}

void ResultField::initStyleOption(QStyleOptionFrame *option) const
{
    QLineEdit::initStyleOption(option);
    option->state &= ~QStyle::State_HasFocus;
}

} // namespace gui
