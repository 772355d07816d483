#include "app/windowhub.h"

#include "windows/about/aboutwnd.h"
#include "windows/correctedage/correctedagewnd.h"
#include "windows/main/controlwnd.h"

#include <QApplication>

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

} // namespace

gui::ControlWnd *ControlWnd()
{
    return gui::ControlWnd::obtain([] {
        auto *main = new gui::ControlWnd;
        QObject::connect(main, &gui::ControlWnd::activated, [] { AboutWnd()->hide(); });
        QObject::connect(main, &gui::ControlWnd::aboutRequested, [] { bringToFront(AboutWnd()); });
        QObject::connect(main, &gui::ControlWnd::correctedAgeRequested, [] { bringToFront(CorrectedAgeWnd()); });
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
