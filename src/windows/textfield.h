#pragma once

#include <QLineEdit>

namespace gui {

// A text field of the calculator window. Alt takes the keyboard focus into the
// menu bar, whose Edit menu acts on the field left behind; QLineEdit would drop
// its selection there, leaving nothing for Cut and Copy. This field keeps it,
// as it does when a menu opens.
class TextField : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace gui
