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

} // namespace

void placeBeside(QWidget *window, const QWidget *anchor)
{
    if (!anchor || !anchor->isVisible())
        return;
    // A window not yet shown has no frame; it gets the anchor's, as the same
    // window manager draws both.
    const QRect anchorFrame = anchor->frameGeometry();
    const QRect anchorInside = anchor->geometry();
    const QMargins frame(anchorInside.left() - anchorFrame.left(), anchorInside.top() - anchorFrame.top(),
                         anchorFrame.right() - anchorInside.right(), anchorFrame.bottom() - anchorInside.bottom());
    const QSize size = window->isVisible() ? window->frameGeometry().size() : window->size().grownBy(frame);
    const QRect screen = anchor->screen()->availableGeometry();

    constexpr int kGap = 8;
    int left = anchorFrame.right() + 1 + kGap;
    if (left + size.width() > screen.right() + 1)
        left = anchorFrame.left() - kGap - size.width();
    if (left < screen.left())
        return; // no room either side: where the system puts it
    // Level with the anchor, moved up as far as the screen's bottom needs.
    const int top = std::max(screen.top(), std::min(anchorFrame.top(), screen.bottom() + 1 - size.height()));
    window->move(left, top);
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
        placeBeside(tool, calculator);
        return tool;
    });
}

gui::AgeDetailsWnd *AgeDetailsWnd()
{
    return gui::AgeDetailsWnd::obtain([] {
        auto *details = new gui::AgeDetailsWnd;
        if (lastCalculated())
            details->showWorked(*lastCalculated());
        placeBeside(details, gui::ControlWnd::existing());
        return details;
    });
}
