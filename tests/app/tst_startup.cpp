// Start-up and hand-over: the splash comes alone, a key, a click or its timer
// hands over to the calculator window, and closing that window ends the program.

#include "app/tempello.h"
#include "app/windowhub.h"
#include "menu/menu.h"
#include "support/testapp.h"
#include "windows/about/aboutwnd.h"
#include "windows/canvas.h"
#include "windows/main/controlwnd.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Milliseconds on a monotonic clock.
qint64 now()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

// The moment a window is first hidden, on that clock.
class HideClock : public QObject
{
public:
    explicit HideClock(QWidget *window) { window->installEventFilter(this); }

    qint64 hiddenAt = -1;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && hiddenAt < 0)
            hiddenAt = now();
        return false;
    }
};

} // namespace

class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void versionData();
    void splashComesAlone();
    void splashHasTheKeyboard();
    void windowsGetTheApplicationIcon();
    void handOver_data();
    void handOver();
    void laterHandOverShowsTheSameWindow();
    void timerFiresOnceAfterEarlyDismissal();
    void splashWaitsFourSeconds();
    void splashGoesAtFourSeconds_data();
    void splashGoesAtFourSeconds();
    void keysReachingTheHiddenSplashGoToTheCalculator();
    void lateTimeOutLeavesAMessageBoxOnTop();
    void closedWindowIsBuiltAnew();
    void closingTheMainWindowEndsTheEventLoop();
};

void tst_Startup::init()
{
    gui::AboutWnd::setSplashIntervalForTesting(60 * 60 * 1000);
    AboutWnd(); // the default window, as start-up opens it
    QVERIFY(QTest::qWaitForWindowExposed(gui::AboutWnd::existing()));
}

void tst_Startup::cleanup()
{
    testapp::discardWindows();
}

void tst_Startup::versionData()
{
    Tempello *app = App();
    QVERIFY(app);
    QCOMPARE(app->property("MajorVersion").toInt(), 3);
    QCOMPARE(app->property("MinorVersion").toInt(), 0);
    QCOMPARE(app->property("BugVersion").toInt(), 0);
    QCOMPARE(app->property("NonReleaseVersion").toInt(), 0);
    QCOMPARE(app->property("StageCode").toInt(), 3);
    QVERIFY(app->property("LongVersion").toString().startsWith(QLatin1String("Copyright")));
    QCOMPARE(app->property("ShortVersion").toString(), QStringLiteral("Tempello"));
    QCOMPARE(app->property("PackageInfo").toString(), QStringLiteral("Tempello"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Tempello"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("3.0.0.0"));
    QCOMPARE(app->menuBar(), Menu());
}

void tst_Startup::splashComesAlone()
{
    gui::AboutWnd *about = gui::AboutWnd::existing();
    QVERIFY(about->isVisible());
    QCOMPARE(about->size(), QSize(388, 202));
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QVERIFY(!(about->windowFlags() & Qt::WindowTitleHint));
    QVERIFY(!(about->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(about->Timer1()->interval(), 60 * 60 * 1000);
    QVERIFY(about->Timer1()->isSingleShot());
    QVERIFY(about->Timer1()->isActive());
    QVERIFY(!gui::ControlWnd::existing());
}

void tst_Startup::splashHasTheKeyboard()
{
    gui::AboutWnd *about = gui::AboutWnd::existing();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QTRY_COMPARE(QApplication::focusWidget(), about);
}

void tst_Startup::windowsGetTheApplicationIcon()
{
    gui::AboutWnd *about = gui::AboutWnd::existing();
    QTRY_VERIFY(!about->windowIcon().isNull());
    AboutWnd()->dismiss();
    gui::ControlWnd *main = gui::ControlWnd::existing();
    QTRY_VERIFY(!main->windowIcon().isNull());
    const QList<QSize> sizes = main->windowIcon().availableSizes();
    for (const int size : {16, 32, 48, 256})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
}

void tst_Startup::handOver_data()
{
    QTest::addColumn<QString>("trigger");
    // clang-format off
    QTest::newRow("key press") << "key";
    QTest::newRow("mouse press") << "mouse";
    QTest::newRow("mouse press on the icon") << "icon";
    QTest::newRow("time-out") << "timer";
    // clang-format on
}

void tst_Startup::handOver()
{
    QFETCH(QString, trigger);
    if (trigger == QLatin1String("timer")) {
        testapp::discardWindows();
        gui::AboutWnd::setSplashIntervalForTesting(50);
        AboutWnd();
    }
    gui::AboutWnd *about = gui::AboutWnd::existing();

    if (trigger == QLatin1String("key"))
        QTest::keyClick(about, Qt::Key_Space);
    else if (trigger == QLatin1String("mouse"))
        QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(10, 10));
    else if (trigger == QLatin1String("icon"))
        QTest::mouseClick(about->Canvas1(), Qt::LeftButton, {}, QPoint(30, 30));

    QTRY_VERIFY(gui::ControlWnd::existing());
    gui::ControlWnd *main = gui::ControlWnd::existing();
    QTRY_VERIFY(main->isVisible());
    QVERIFY(!about->isVisible());
    QCOMPARE(gui::AboutWnd::existing(), about); // hidden, not closed
    QCOMPARE(main->DOTyFld()->text(), QStringLiteral("2025"));
    QCOMPARE(main->DOTmFld()->text(), QStringLiteral("3"));
    QCOMPARE(main->DOTdFld()->text(), QStringLiteral("7"));
    for (QLineEdit *field :
         {main->DOByFld(), main->DOBmFld(), main->DOBdFld(), main->AgeYFld(), main->AgeMfld(), main->AgeDFld()})
        QVERIFY(field->text().isEmpty());
    QTRY_VERIFY(main->isActiveWindow());
    // Ready for the birth year, without a click.
    QCOMPARE(QApplication::focusWidget(), main->DOByFld());
}

void tst_Startup::laterHandOverShowsTheSameWindow()
{
    AboutWnd()->dismiss();
    gui::ControlWnd *main = gui::ControlWnd::existing();
    QVERIFY(main);
    QTest::keyClicks(main->DOByFld(), QStringLiteral("2010"));

    gui::AboutWnd *about = AboutWnd();
    about->show();
    QTest::keyClick(about, Qt::Key_A);
    QTRY_VERIFY(!about->isVisible());
    QCOMPARE(gui::ControlWnd::existing(), main);
    QCOMPARE(main->DOByFld()->text(), QStringLiteral("2010"));
}

void tst_Startup::timerFiresOnceAfterEarlyDismissal()
{
    testapp::discardWindows();
    gui::AboutWnd::setSplashIntervalForTesting(500);
    gui::AboutWnd *about = AboutWnd();
    QTest::keyClick(about, Qt::Key_Return);
    QVERIFY(!about->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(gui::ControlWnd::existing()));
    QVERIFY(about->Timer1()->isActive());

    // Shown again before the time-out: the pending timer hides it.
    about->show();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QTRY_VERIFY_WITH_TIMEOUT(!about->isVisible(), 2000);
    QVERIFY(!about->Timer1()->isActive());

    // Shown again later: nothing hides it on its own. Showing must not start
    // the spent timer again.
    about->show();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QVERIFY(about->isVisible());
    QVERIFY(!about->Timer1()->isActive());
    QCOMPARE(about->Timer1()->remainingTime(), -1);
}

void tst_Startup::splashWaitsFourSeconds()
{
    // The tests shorten or lengthen the time-out; the program's own is 4 s.
    testapp::discardWindows();
    gui::AboutWnd::restoreSplashIntervalForTesting();
    gui::AboutWnd *about = AboutWnd();
    gui::AboutWnd::setSplashIntervalForTesting(60 * 60 * 1000);
    QCOMPARE(about->Timer1()->interval(), 4000);
    QVERIFY(about->Timer1()->isSingleShot());
    QVERIFY(about->Timer1()->isActive());
    QVERIFY(about->Timer1()->remainingTime() > 3000);
}

void tst_Startup::splashGoesAtFourSeconds_data()
{
    QTest::addColumn<int>("milliseconds");
    QTest::addColumn<bool>("shown");
    // clang-format off
    QTest::newRow("3,999 ms: still shown") << 3999 << true;
    QTest::newRow("4,000 ms: gone") << 4000 << false;
    // clang-format on
}

// The program's own time-out. A busy machine may show the splash a little
// longer, never shorter: "still shown" reads the clock from before the window
// was built. How much later a loaded machine hides it is no fault of the
// program's, so "gone" reads the splash's one-shot timer, which asks for
// exactly the interval, and then waits for it to hide the splash.
void tst_Startup::splashGoesAtFourSeconds()
{
    QFETCH(int, milliseconds);
    QFETCH(bool, shown);

    testapp::discardWindows();
    gui::AboutWnd::restoreSplashIntervalForTesting();
    const qint64 beforeTheWindow = now();
    gui::AboutWnd *about = AboutWnd();
    HideClock hide(about);
    gui::AboutWnd::setSplashIntervalForTesting(60 * 60 * 1000);
    QVERIFY(about->isVisible());
    if (!shown) {
        QTimer *timer = about->Timer1();
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), milliseconds);
    }

    QTRY_VERIFY_WITH_TIMEOUT(hide.hiddenAt >= 0, 4000 + 20000);
    if (shown) {
        const qint64 shownFor = hide.hiddenAt - beforeTheWindow;
        QVERIFY2(shownFor > milliseconds, qPrintable(QStringLiteral("hidden after %1 ms").arg(shownFor)));
    }
    QVERIFY(!about->isVisible());
    QVERIFY(gui::ControlWnd::existing());
}

void tst_Startup::keysReachingTheHiddenSplashGoToTheCalculator()
{
    gui::AboutWnd *about = gui::AboutWnd::existing();
    QTest::keyClick(about, Qt::Key_Space);
    gui::ControlWnd *main = gui::ControlWnd::existing();
    QVERIFY(main);
    QVERIFY(!about->isVisible());
    // Typed before the window system has moved the focus over.
    QTest::keyClicks(about, QStringLiteral("2010"));
    QCOMPARE(main->DOByFld()->text(), QStringLiteral("2010"));
}

void tst_Startup::lateTimeOutLeavesAMessageBoxOnTop()
{
    AboutWnd()->dismiss();
    gui::ControlWnd *main = gui::ControlWnd::existing();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QWidget *boxSeen = nullptr;
    bool boxStillActive = false;
    // While Calculate's message box is up, the splash's time-out comes.
    QTimer::singleShot(50, main, [&] {
        boxSeen = QApplication::activeModalWidget();
        AboutWnd()->dismiss();
        QCoreApplication::processEvents();
        boxStillActive = boxSeen && QApplication::activeWindow() == boxSeen;
        if (boxSeen)
            boxSeen->close();
    });
    QTest::mouseClick(main->CalcBtn(), Qt::LeftButton); // empty birth year: refused
    QVERIFY(boxSeen);
    QVERIFY(boxStillActive);
}

void tst_Startup::closedWindowIsBuiltAnew()
{
    gui::AboutWnd *about = gui::AboutWnd::existing();
    about->close();
    QTRY_VERIFY(!gui::AboutWnd::existing());
    gui::AboutWnd *fresh = AboutWnd();
    QVERIFY(fresh);
    QVERIFY(fresh->isVisible());
    QVERIFY(fresh->Timer1()->isActive());
}

void tst_Startup::closingTheMainWindowEndsTheEventLoop()
{
    AboutWnd()->dismiss();
    QPointer<gui::ControlWnd> main = gui::ControlWnd::existing();
    QTimer::singleShot(0, main, [main] { main->close(); });
    // A watchdog, should the close not end the loop.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QTRY_VERIFY(!main);                 // closed windows are gone
    QVERIFY(gui::AboutWnd::existing()); // the hidden About window outlives it
}

TEMPELLO_TEST_MAIN(tst_Startup)
#include "tst_startup.moc"
