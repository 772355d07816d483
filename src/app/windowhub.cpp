#include "app/windowhub.h"

#include "windows/about/aboutwnd.h"
#include "windows/agedetails/agedetailswnd.h"
#include "windows/correctedage/correctedagewnd.h"
#include "windows/main/controlwnd.h"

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

// Puts a window that is about to show beside the calculator, right of it or
// else left of it, where the screen has room, so that both can be read at
// once; otherwise leaves it where the window manager puts it.
void placeBesideCalculator(QWidget *window)
{
    constexpr int kGap = 8;
    const gui::ControlWnd *calculator = gui::ControlWnd::existing();
    if (!calculator || !calculator->isVisible())
        return;
    const QRect screen = calculator->screen()->availableGeometry();
    const QRect beside = calculator->frameGeometry();
    // The new window is not framed yet; its frame will be the calculator's.
    const QSize outer = window->size() + (beside.size() - calculator->size());
    if (outer.height() > screen.height())
        return;
    const int top = std::clamp(beside.top(), screen.top(), screen.bottom() + 1 - outer.height());
    if (beside.right() + kGap + outer.width() <= screen.right())
        window->move(beside.right() + 1 + kGap, top);
    else if (beside.left() - kGap - outer.width() >= screen.left())
        window->move(beside.left() - kGap - outer.width(), top);
}

} // namespace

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
    return gui::CorrectedAgeWnd::obtain([] { return new gui::CorrectedAgeWnd(gui::ControlWnd::existing()); });
}

gui::AgeDetailsWnd *AgeDetailsWnd()
{
    return gui::AgeDetailsWnd::obtain([] {
        auto *details = new gui::AgeDetailsWnd;
        if (lastCalculated())
            details->showWorked(*lastCalculated());
        placeBesideCalculator(details);
        return details;
    });
}
