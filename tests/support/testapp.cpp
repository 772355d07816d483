#include "support/testapp.h"

#include "age/today.h"
#include "app/startup.h"
#include "app/tempello.h"
#include "app/windowhub.h"
#include "windows/about/aboutwnd.h"
#include "windows/main/controlwnd.h"

#include <QTest>

namespace testapp {

namespace {

QDate &today()
{
    static QDate date(2025, 3, 7);
    return date;
}

} // namespace

int run(QObject *testObject, int argc, char **argv, const QString &languageCode)
{
    startup::declareHighDpiSupport();
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // A test registered to run again in another language names it here.
    const QString language = qEnvironmentVariable("TEMPELLO_TEST_LANGUAGE", languageCode);
    const auto app = startup::newAppInstance(argc, argv, language);
    age::setTodayForTesting([] {
        const QDate date = today();
        return age::DateEntry{date.year(), date.month(), date.day()};
    });
    // The splash waits an hour here; tests that want the time-out set it.
    gui::AboutWnd::setSplashIntervalForTesting(60 * 60 * 1000);
    return QTest::qExec(testObject, argc, argv);
}

bool openCalculator()
{
    AboutWnd();
    AboutWnd()->dismiss();
    return QTest::qWaitForWindowActive(gui::ControlWnd::existing());
}

void discardWindows()
{
    delete gui::ControlWnd::existing();
    delete gui::AboutWnd::existing();
    QCoreApplication::processEvents();
}

QDate fixedToday()
{
    return today();
}

void setToday(const QDate &date)
{
    today() = date;
}

} // namespace testapp
