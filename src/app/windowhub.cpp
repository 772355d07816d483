#include "app/windowhub.h"

#include "menu/menu.h"
#include "windows/about/aboutwnd.h"
#include "windows/agedetails/agedetailswnd.h"
#include "windows/classlist/classlistwnd.h"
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

// The age of the calculator's last successful Calculate, which a tool takes
// when it opens.
std::optional<age::Subtraction> &lastCalculated()
{
    static std::optional<age::Subtraction> worked;
    return worked;
}

// A new tool window takes the size its content needs on the calculator's
// screen, and opens beside the calculator.
void openBesideCalculator(gui::ToolWnd *tool, QWidget *calculator)
{
    if (calculator && calculator->isVisible())
        tool->fitWithin(calculator->screen()->availableGeometry(), gui::frameOf(calculator));
    placeBeside(tool, calculator);
}

// Every open tool hears of each age the calculator works out, and of its
// going: a new calculator starts with nothing calculated.
void tellOpenTools()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *tool = qobject_cast<gui::ToolWnd *>(window))
            tool->calculatorCalculated(lastCalculated());
    }
}

void calculated(const age::Subtraction &worked)
{
    lastCalculated() = worked;
    tellOpenTools();
}

void calculatorGone()
{
    lastCalculated().reset();
    tellOpenTools();
}

// The program's tools, in the order of the Tools menu: the item's name, by
// which the menu and the tests find it, its caption (English, translated in
// the "Tools" context) and shortcut, and the accessor of its window. A new
// tool is its window, derived from gui::ToolWnd, in a folder of its own under
// src/windows/, a row here, its sources in CMakeLists.txt, and its test.
struct Tool
{
    const char *entryName;
    const char *caption;
    const char *shortcut;
    gui::ToolWnd *(*window)();
};

const Tool kTools[] = {
    // Ctrl+G: no text field takes it (Ctrl+K, say, deletes to the end of
    // the line in a text field on Linux), and no other item uses it.
    {"ToolsCorrectedAge", QT_TRANSLATE_NOOP("Tools", "Corrected Age\u2026"), "Ctrl+G",
     []() -> gui::ToolWnd * { return CorrectedAgeWnd(); }},
    // Ctrl+Shift+D, D for details: Ctrl+D alone deletes a character in a
    // text field on Linux; no text field takes it with Shift, and no other
    // item uses it.
    {"ToolsAgeDetails", QT_TRANSLATE_NOOP("Tools", "Age Details\u2026"), "Ctrl+Shift+D",
     []() -> gui::ToolWnd * { return AgeDetailsWnd(); }},
    // Ctrl+Shift+L, L for list: no text field takes it, and no other item
    // uses it.
    {"ToolsClassList", QT_TRANSLATE_NOOP("Tools", "Class List\u2026"), "Ctrl+Shift+L",
     []() -> gui::ToolWnd * { return ClassListWnd(); }},
};

void openTool(const QString &entryName)
{
    for (const Tool &tool : kTools) {
        if (entryName == QLatin1String(tool.entryName))
            bringToFront(tool.window());
    }
}

// A tool window of the given class, created once: it takes what it needs
// from the calculator, gets the size its content needs on the calculator's
// screen, and opens beside the calculator.
template<typename Window>
Window *obtainTool()
{
    return Window::obtain([] {
        auto *tool = new Window;
        gui::ControlWnd *calculator = gui::ControlWnd::existing();
        tool->takeFromCalculator(calculator, lastCalculated());
        openBesideCalculator(tool, calculator);
        return tool;
    });
}

} // namespace

void placeBeside(QWidget *window, QWidget *anchor)
{
    if (!anchor || !anchor->isVisible())
        return;
    // A window not yet shown has no frame; it gets the anchor's, as the same
    // window manager draws both.
    const QSize size = window->isVisible() ? window->frameGeometry().size()
                                           : window->size().grownBy(gui::frameOf(anchor));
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
        QObject::connect(main, &gui::ControlWnd::toolRequested, &openTool);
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
    return obtainTool<gui::CorrectedAgeWnd>();
}

gui::AgeDetailsWnd *AgeDetailsWnd()
{
    return obtainTool<gui::AgeDetailsWnd>();
}

gui::ClassListWnd *ClassListWnd()
{
    return obtainTool<gui::ClassListWnd>();
}

void addToolsToMenu(gui::Menu *menu)
{
    for (const Tool &tool : kTools)
        menu->addTool(QLatin1String(tool.entryName), QCoreApplication::translate("Tools", tool.caption),
                      QLatin1String(tool.shortcut));
}
