#include "windows/datefield.h"

#include <QRegularExpressionValidator>
#include <QStyleOptionFrame>

namespace gui {

EntryField::EntryField(int maxDigits, QWidget *parent)
    : QLineEdit(parent)
{
    setMaxLength(maxDigits);
    // The validator refuses any text with a non-digit, so a paste of "12a" is
    // dropped whole rather than half entered.
    const QRegularExpression digits(QStringLiteral("[0-9]{0,%1}").arg(maxDigits));
    setValidator(new QRegularExpressionValidator(digits, this));
    // QLineEdit's redo after a paste can leave the text cursor past the end of
    // the text (Qt 6.4); the next character typed then pads the gap with a
    // blank that the validator never sees. Keep the cursor inside the text.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (cursorPosition() > text().size())
            setCursorPosition(int(text().size()));
    });
}

ResultField::ResultField(QWidget *parent)
    : QLineEdit(parent)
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
