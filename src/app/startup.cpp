#include "app/startup.h"

#include "app/tempello.h"
#include "menu/menu.h"
#include "windows/about/aboutwnd.h"
#include "windows/main/controlwnd.h"

#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace startup {

namespace {

// Without a display Qt would abort with a core dump; say plainly what is
// wrong instead.
bool hasDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

// Qt ends the process with a core dump when it cannot reach the display it
// was given; while the application object is being created, turn that into a
// plain message and an ordinary failure status.
void reportUnreachableDisplay(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg) {
        std::fputs("Tempello could not open its windows on this display.\n", stderr);
        std::_Exit(1);
    }
}

constexpr int kFontPreparationDelayMilliseconds = 150;

} // namespace

void declareHighDpiSupport()
{
    // Draw at the screen's own scale (150 % stays 150 %), with sharp pictures
    // from their high-resolution twins.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

std::unique_ptr<Tempello> newAppInstance(int &argc, char **argv)
{
    auto app = std::make_unique<Tempello>(argc, argv);
    app->setVersionData();
    app->setMenuBar(Menu());
    return app;
}

void makeDefaultView()
{
    AboutWnd();
    // While the splash is up the program is idle: prepare the calculator
    // window's fonts then, once the splash has been drawn, rather than at the
    // hand-over. Nobody presses a key within this fraction of a second.
    QTimer::singleShot(kFontPreparationDelayMilliseconds, qApp, &gui::ControlWnd::prepareFonts);
}

int run(int &argc, char **argv)
{
    if (!hasDisplay()) {
        std::fputs("Tempello needs a graphical desktop, but no display was found "
                   "(neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "Start it from a desktop session.\n",
                   stderr);
        return 1;
    }
    declareHighDpiSupport();
    const QtMessageHandler previousHandler = qInstallMessageHandler(reportUnreachableDisplay);
    const std::unique_ptr<Tempello> app = newAppInstance(argc, argv);
    qInstallMessageHandler(previousHandler);
    makeDefaultView();
    return Tempello::exec();
}

} // namespace startup
