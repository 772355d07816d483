#pragma once

#include <QLineEdit>

namespace gui {

// An entry field of a date: accepts up to maxDigits digits and nothing else,
// whether typed or pasted.
class EntryField : public QLineEdit
{
    Q_OBJECT

public:
    EntryField(int maxDigits, QWidget *parent = nullptr);
};

// A result field: shows whatever the program writes, in full, and takes no
// typing. It still takes the keyboard focus (so its text can be selected and
// copied) but draws no focus ring.
class ResultField : public QLineEdit
{
    Q_OBJECT

public:
    explicit ResultField(QWidget *parent = nullptr);

protected:
    void initStyleOption(QStyleOptionFrame *option) const override;
};

} // namespace gui
