/*
 * Hands every focus loss to QLineEdit unchanged, except a move into the menu bar, which it passes
 * on as a popup's so the selection stays.
 */
#include "windows/textfield.h"

#include <QFocusEvent>

namespace gui {

// Only the reason changes. A focus loss for any other reason, including an ordinary Tab away,
// still clears the selection as QLineEdit does.
void TextField::focusOutEvent(QFocusEvent *event)
{
    if (event->reason() != Qt::MenuBarFocusReason) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    QFocusEvent asForAMenu(QEvent::FocusOut, Qt::PopupFocusReason);
    QLineEdit::focusOutEvent(&asForAMenu);
}

} // namespace gui
