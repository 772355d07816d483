#include "app/windowhub.h"

#include "windows/about/aboutwnd.h"
#include "windows/agedetails/agedetailswnd.h"
#include "windows/correctedage/correctedagewnd.h"
#include "windows/main/controlwnd.h"
#include "windows/placement.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>
#include <optional>

namespace {

void bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

// The splash hides and the calculator window comes up, created the first time.
void handOver()
{
    AboutWnd()->hide();
    gui::ControlWnd *main = ControlWnd();
    main->show();
    AboutWnd()->setHandOverTarget(main);
    // A late hand-over (the time-out after an early key press) must not put
    // the calculator window over its own message box.
    if (QApplication::activeModalWidget())
        return;
    main->raise();
    main->activateWindow();
}

// The age of the calculator's last successful Calculate, which the Age
// Details window shows, now or when it opens.
std::optional<age::Subtraction> &lastCalculated()
{
    static std::optional<age::Subtraction> worked;
    return worked;
}

void calculated(const age::Subtraction &worked)
{
    lastCalculated() = worked;
    if (gui::AgeDetailsWnd *details = gui::AgeDetailsWnd::existing())
        details->showWorked(worked);
}

// A new calculator starts with nothing calculated.
void calculatorGone()
{
    lastCalculated().reset();
    if (gui::AgeDetailsWnd *details = gui::AgeDetailsWnd::existing())
        details->showNothing();
}

// The frame that the window manager draws around a window. A window not yet
// shown has none; it will get the calculator's, as the same window manager
// draws both.
QMargins frameOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

// A new tool window takes the size its content needs on the calculator's
// screen, and opens beside the calculator.
void openBesideCalculator(gui::ToolWnd *tool, QWidget *calculator)
{
    if (calculator && calculator->isVisible())
        tool->fitWithin(calculator->screen()->availableGeometry(), frameOf(calculator));
    placeBeside(tool, calculator);
}

} // namespace

void placeBeside(QWidget *window, QWidget *anchor)
{
    if (!anchor || !anchor->isVisible())
        return;
    const QSize size = window->isVisible() ? window->frameGeometry().size() : window->size().grownBy(frameOf(anchor));
    const QRect anchorFrame = anchor->frameGeometry();
    const std::optional<gui::SideBySide> placed = gui::placeSideBySide(anchorFrame, size,
                                                                       anchor->screen()->availableGeometry());
    if (!placed)
        return; // no room for both: where the system puts it
    if (placed->calculator.topLeft() != anchorFrame.topLeft())
        anchor->move(placed->calculator.topLeft());
    window->move(placed->tool.topLeft());
}

gui::ControlWnd *ControlWnd()
{
    return gui::ControlWnd::obtain([] {
        auto *main = new gui::ControlWnd;
        QObject::connect(main, &gui::ControlWnd::activated, [] { AboutWnd()->hide(); });
        QObject::connect(main, &gui::ControlWnd::aboutRequested, [] { bringToFront(AboutWnd()); });
        QObject::connect(main, &gui::ControlWnd::correctedAgeRequested, [] { bringToFront(CorrectedAgeWnd()); });
        QObject::connect(main, &gui::ControlWnd::ageDetailsRequested, [] { bringToFront(AgeDetailsWnd()); });
        QObject::connect(main, &gui::ControlWnd::ageCalculated, &calculated);
        QObject::connect(main, &QObject::destroyed, &calculatorGone);
        return main;
    });
}

gui::AboutWnd *AboutWnd()
{
    return gui::AboutWnd::obtain([] {
        auto *about = new gui::AboutWnd;
        QObject::connect(about, &gui::AboutWnd::dismissed, &handOver);
        return about;
    });
}

gui::CorrectedAgeWnd *CorrectedAgeWnd()
{
    return gui::CorrectedAgeWnd::obtain([] {
        gui::ControlWnd *calculator = gui::ControlWnd::existing();
        auto *tool = new gui::CorrectedAgeWnd(calculator);
        openBesideCalculator(tool, calculator);
        return tool;
    });
}

gui::AgeDetailsWnd *AgeDetailsWnd()
{
    return gui::AgeDetailsWnd::obtain([] {
        auto *details = new gui::AgeDetailsWnd;
        if (lastCalculated())
            details->showWorked(*lastCalculated());
        openBesideCalculator(details, gui::ControlWnd::existing());
        return details;
    });
}
