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

// An entry field of a date: accepts up to maxDigits digits and nothing else,
// whether typed or pasted.
class EntryField : public TextField
{
    Q_OBJECT

public:
    EntryField(int maxDigits, QWidget *parent = nullptr);
};

// A result field: shows whatever the program writes, in full, and takes no
// typing. It still takes the keyboard focus (so its text can be selected and
// copied) but draws no focus ring.
class ResultField : public TextField
{
    Q_OBJECT

public:
    explicit ResultField(QWidget *parent = nullptr);

protected:
    void initStyleOption(QStyleOptionFrame *option) const override;
};

} // namespace gui
