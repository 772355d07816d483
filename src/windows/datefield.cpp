#include "windows/datefield.h"

#include <QFocusEvent>
#include <QStyleOptionFrame>
#include <QValidator>

namespace gui {

namespace {

// Accepts up to maxDigits ASCII digits and nothing else (no signs, blanks or
// digits of other scripts, which the number reader would not read).
class DigitsValidator : public QValidator
{
public:
    DigitsValidator(int maxDigits, QObject *parent)
        : QValidator(parent)
        , m_maxDigits(maxDigits)
    {
    }

    State validate(QString &input, int &) const override
    {
        if (input.size() > m_maxDigits)
            return Invalid;
        for (const QChar c : std::as_const(input)) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Invalid;
        }
        return Acceptable;
    }

private:
    int m_maxDigits;
};

} // namespace

void TextField::focusOutEvent(QFocusEvent *event)
{
    if (event->reason() != Qt::MenuBarFocusReason) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    QFocusEvent asForAMenu(QEvent::FocusOut, Qt::PopupFocusReason);
    QLineEdit::focusOutEvent(&asForAMenu);
}

EntryField::EntryField(int maxDigits, QWidget *parent)
    : TextField(parent)
{
    setMaxLength(maxDigits);
    // The validator refuses any text with a non-digit, so a paste of "12a" is
    // dropped whole rather than half entered.
    setValidator(new DigitsValidator(maxDigits, this));
    // QLineEdit's redo after a paste can leave the text cursor past the end of
    // the text (Qt 6.4); the next character typed then pads the gap with a
    // blank that the validator never sees. Keep the cursor inside the text.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (cursorPosition() > text().size())
            setCursorPosition(int(text().size()));
    });
}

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
