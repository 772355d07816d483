#pragma once

// What every tool window has: its title on the title bar and as its heading,
// a page of controls laid out from the fonts the machine has, Copy Results
// (Ctrl+Shift+C) and Close under the page, Escape to close, the application
// icon, and no life after it closes. The window takes the size of its page;
// where the screen is too short for it, the page scrolls and the buttons stay
// in view.

#include "age/agerule.h"

#include <QWidget>

#include <optional>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;

namespace forms {
class DateForm;
}

namespace gui {

// The frame that the window manager draws around a window; none around a
// window not yet shown.
QMargins frameOf(const QWidget *window);

// A button of a tool window: the calculator's 80 by 30 at the least, wider
// where its caption needs it.
QPushButton *makeToolButton(QWidget *parent, const char *name, const QString &caption);

class ToolWnd : public QWidget
{
    Q_OBJECT

public:
    explicit ToolWnd(const QString &title);

    QLabel *Title() const;
    QPushButton *CopyBtn() const;
    QPushButton *CloseBtn() const;

    // Puts the results on the clipboard as text.
    virtual void copyResults() = 0;

    // How every tool gets its data. When it opens: the calculator's form
    // (null when there is no calculator) and the age of its last Calculate,
    // if any. Afterwards: each age the calculator works out, and none when
    // the calculator goes. A tool takes what it needs and ignores the rest.
    virtual void takeFromCalculator(const forms::DateForm *calculator, const std::optional<age::Subtraction> &lastAge);
    virtual void calculatorCalculated(const std::optional<age::Subtraction> &age);

    // Takes the size of the page, as far as the work area (the screen less
    // its panels) has room for the window with the frame the window manager
    // gives it; a page taller than that scrolls.
    void fitWithin(const QRect &workArea, const QMargins &frame = QMargins());

protected:
    // The page that the window's controls go on, in a grid on the
    // calculator's columns (see FormGrid).
    QWidget *page() const;
    QGridLayout *pageGrid() const;
    // The scroll area the page sits in: a window the user may resize sets
    // its limits itself.
    QScrollArea *pageScroll() const;

    // A button before Copy Results, at the window's left.
    QPushButton *addLeadingButton(const char *name, const QString &caption);

    // Sizes the window afresh where its page has come to need more room
    // than it has, within the work area of its screen.
    void pageGrew();

    void keyPressEvent(QKeyEvent *event) override;

private:
    QScrollArea *m_scroll;
    QHBoxLayout *m_buttons;
};

} // namespace gui
