#include "app/tempello.h"

#include "menu/menu.h"
#include "version/versioninfo.h"
#include "windows/windowrole.h"

Tempello::Tempello(int &argc, char **argv)
    : QApplication(argc, argv)
{
    gui::installWindowRoles();
}

// The menu bar is a widget and must go while the application still exists.
Tempello::~Tempello() = default;

void Tempello::setVersionData()
{
    setProperty("MajorVersion", TEMPELLO_VERSION_MAJOR);
    setProperty("MinorVersion", TEMPELLO_VERSION_MINOR);
    setProperty("BugVersion", TEMPELLO_VERSION_BUG);
    setProperty("NonReleaseVersion", TEMPELLO_VERSION_NONRELEASE);
    setProperty("StageCode", TEMPELLO_STAGE_CODE);
    setProperty("LongVersion", QStringLiteral(TEMPELLO_COPYRIGHT));
    setProperty("ShortVersion", QStringLiteral(TEMPELLO_NAME));
    setProperty("PackageInfo", QStringLiteral(TEMPELLO_NAME));

    setApplicationName(QStringLiteral(TEMPELLO_NAME));
    setApplicationDisplayName(QStringLiteral(TEMPELLO_NAME));
    setApplicationVersion(QStringLiteral(TEMPELLO_VERSION_STRING));
    setDesktopFileName(QStringLiteral(TEMPELLO_APP_ID));
}

void Tempello::setMenuBar(gui::Menu *menu)
{
    m_menuBar.reset(menu);
}

gui::Menu *Tempello::menuBar() const
{
    return m_menuBar.get();
}

bool Tempello::IsEventImplemented(const QString &)
{
    return false;
}

Tempello *App()
{
    return qobject_cast<Tempello *>(QCoreApplication::instance());
}
