#include "app/startup.h"

#include "app/languages.h"
#include "app/tempello.h"
#include "app/windowhub.h"
#include "menu/menu.h"
#include "windows/main/controlwnd.h"

#include <QGuiApplication>
#include <QLocale>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include <sys/stat.h>
#endif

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

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// An address of no transport D-Bus knows: connecting fails at once, quietly.
constexpr char kNoSessionBus[] = "disabled:";
#endif

} // namespace

// Qt talks to the session bus for accessibility and desktop integration.
// Where none runs (ssh -X, a bare X session, a build machine), D-Bus would
// start one on that first use: a dbus-daemon that outlives the program and a
// file in the home folder. Point D-Bus at no bus instead. A bus the desktop
// provides, named in the environment or at the user's bus socket, is used as
// always, so screen readers keep working.
void useOnlyARunningSessionBus()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    struct stat info = {};
    if (!runtimeDir.isEmpty() && ::stat((runtimeDir + "/bus").constData(), &info) == 0 && S_ISSOCK(info.st_mode))
        return; // D-Bus finds the user's bus there by itself
    qputenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus);
#endif
}

void declareHighDpiSupport()
{
    // Draw at the screen's own scale (150 % stays 150 %), with sharp pictures
    // from their high-resolution twins.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

std::unique_ptr<Tempello> newAppInstance(int &argc, char **argv, const QString &languageCode)
{
    auto app = std::make_unique<Tempello>(argc, argv);
    // Before the menu bar and every window, which take their texts as they
    // are made.
    if (!useLanguage(languageCode)) {
        std::fprintf(stderr, "Tempello could not load its \"%s\" translations; it speaks English.\n",
                     qPrintable(languageCode));
        useLanguage(QStringLiteral("en"));
    }
    app->setVersionData();
    app->setMenuBar(Menu());
    addToolsToMenu(Menu());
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
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = readCommandLine(arguments);
    if (line.action == CommandLine::Action::ShowHelp) {
        std::fputs(qPrintable(helpText()), stdout);
        return 0;
    }
    if (line.action == CommandLine::Action::Refuse) {
        std::fprintf(stderr, "%s\n", qPrintable(line.problem));
        return 2;
    }
    if (!hasDisplay()) {
        std::fputs("Tempello needs a graphical desktop, but no display was found "
                   "(neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                   "Start it from a desktop session.\n",
                   stderr);
        return 1;
    }
    useOnlyARunningSessionBus();
    declareHighDpiSupport();
    const QtMessageHandler previousHandler = qInstallMessageHandler(reportUnreachableDisplay);
    const QString language = line.language.isEmpty() ? languageForUiLanguages(QLocale::system().uiLanguages())
                                                     : line.language;
    const std::unique_ptr<Tempello> app = newAppInstance(argc, argv, language);
    qInstallMessageHandler(previousHandler);
    makeDefaultView();
    return Tempello::exec();
}

} // namespace startup
