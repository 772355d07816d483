#pragma once

#include "windows/textfield.h"

namespace gui {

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
