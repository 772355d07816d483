// How often a run of the program reads its picture files, counted through a
// wrapper around the real loaders: once each over splash, hand-over and the
// About window shown again; and a missing file leaves only its canvas empty.

#include "app/windowhub.h"
#include "assets/pictures.h"
#include "support/testapp.h"
#include "windows/about/aboutwnd.h"
#include "windows/canvas.h"
#include "windows/main/controlwnd.h"

#include <QHash>
#include <QSet>
#include <QTest>

namespace {

const QStringList kAllFiles = {
    QStringLiteral("Tempello.png"), QStringLiteral("DOT.png"),       QStringLiteral("DOB.png"),
    QStringLiteral("Age.png"),      QStringLiteral("Year.png"),      QStringLiteral("Month.png"),
    QStringLiteral("day.png"),      QStringLiteral("Tempello2.png"), QStringLiteral("Icon64.png"),
};

// Which canvas of which window shows which file.
struct CanvasOf
{
    QString window; // "main" or "about"
    QString canvas;
};

const QHash<QString, CanvasOf> kCanvasOfFile = {
    {QStringLiteral("Tempello.png"), {QStringLiteral("main"), QStringLiteral("Title")}},
    {QStringLiteral("DOT.png"), {QStringLiteral("main"), QStringLiteral("Canvas1")}},
    {QStringLiteral("DOB.png"), {QStringLiteral("main"), QStringLiteral("Canvas2")}},
    {QStringLiteral("Age.png"), {QStringLiteral("main"), QStringLiteral("Canvas3")}},
    {QStringLiteral("Year.png"), {QStringLiteral("main"), QStringLiteral("Canvas4")}},
    {QStringLiteral("Month.png"), {QStringLiteral("main"), QStringLiteral("Canvas5")}},
    {QStringLiteral("day.png"), {QStringLiteral("main"), QStringLiteral("Canvas6")}},
    {QStringLiteral("Tempello2.png"), {QStringLiteral("about"), QStringLiteral("titlesplash")}},
    {QStringLiteral("Icon64.png"), {QStringLiteral("about"), QStringLiteral("Canvas1")}},
};

// Every control each window creates, canvases included.
const QStringList kMainControls = {
    QStringLiteral("Purpose"), QStringLiteral("CalcBtn"), QStringLiteral("ClearBtn"), QStringLiteral("Title"),
    QStringLiteral("DOTyFld"), QStringLiteral("DOTmFld"), QStringLiteral("DOTdFld"),  QStringLiteral("DOByFld"),
    QStringLiteral("DOBmFld"), QStringLiteral("DOBdFld"), QStringLiteral("AgeYFld"),  QStringLiteral("AgeMfld"),
    QStringLiteral("AgeDFld"), QStringLiteral("HelpBtn"), QStringLiteral("Canvas1"),  QStringLiteral("Canvas2"),
    QStringLiteral("Canvas3"), QStringLiteral("Canvas4"), QStringLiteral("Canvas5"),  QStringLiteral("Canvas6"),
    QStringLiteral("Label1"),
};
const QStringList kAboutControls = {
    QStringLiteral("titlesplash"),
    QStringLiteral("Label1"),
    QStringLiteral("Timer1"),
    QStringLiteral("Canvas1"),
};

// Wraps the real loaders: counts each file name asked for and can pretend
// that one file is missing.
class CountingLoaders
{
public:
    void install()
    {
        pictures::setLoadersForTesting(
            [this](const QString &fileName) {
                ++opens[fileName];
                return fileName == missing ? QPixmap() : pictures::loadByName(fileName);
            },
            [this](const QStringList &fileNames) {
                for (const QString &fileName : fileNames)
                    ++opens[fileName];
                return fileNames.contains(missing) ? QPixmap() : pictures::loadSet(fileNames);
            });
    }

    QHash<QString, int> opens;
    QString missing;
};

QWidget *windowNamed(const QString &window)
{
    if (window == QLatin1String("main"))
        return ::ControlWnd();
    return ::AboutWnd();
}

QWidget *existingWindowNamed(const QString &window)
{
    if (window == QLatin1String("main"))
        return gui::ControlWnd::existing();
    return gui::AboutWnd::existing();
}

} // namespace

class tst_PictureLoads : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void eachFileReadOnceOverARun();
    void missingFileLeavesItsCanvasEmpty_data();
    void missingFileLeavesItsCanvasEmpty();

private:
    CountingLoaders m_loaders;
};

void tst_PictureLoads::init()
{
    testapp::discardWindows();
    m_loaders = CountingLoaders();
    m_loaders.install(); // also empties the nine slots
}

void tst_PictureLoads::cleanup()
{
    testapp::discardWindows();
}

void tst_PictureLoads::cleanupTestCase()
{
    pictures::setLoadersForTesting({}, {});
}

void tst_PictureLoads::eachFileReadOnceOverARun()
{
    // The splash, as start-up opens it: only its own two pictures are read.
    gui::AboutWnd *about = ::AboutWnd();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(QSet<QString>(m_loaders.opens.keyBegin(), m_loaders.opens.keyEnd()),
             (QSet<QString>{QStringLiteral("Tempello2.png"), QStringLiteral("Icon64.png")}));
    const qint64 titleKey = about->titlesplash()->backdrop().cacheKey();
    const qint64 iconKey = about->Canvas1()->backdrop().cacheKey();
    QVERIFY(!about->titlesplash()->backdrop().isNull());
    QVERIFY(!about->Canvas1()->backdrop().isNull());

    // Hand-over: the calculator window reads its seven.
    AboutWnd()->dismiss();
    gui::ControlWnd *main = gui::ControlWnd::existing();
    QVERIFY(main);
    QVERIFY(QTest::qWaitForWindowExposed(main));
    for (gui::Canvas *canvas : {main->Title(), main->Canvas1(), main->Canvas2(), main->Canvas3(), main->Canvas4(),
                                main->Canvas5(), main->Canvas6()})
        QVERIFY2(!canvas->backdrop().isNull(), qPrintable(canvas->objectName()));

    // The About command shows the same window again, and a click hands over
    // once more: nothing is read again and the same pictures show.
    main->AboutTempello_Action();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(::AboutWnd(), about);
    QCOMPARE(about->titlesplash()->backdrop().cacheKey(), titleKey);
    QCOMPARE(about->Canvas1()->backdrop().cacheKey(), iconKey);
    QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!about->isVisible());
    QCOMPARE(gui::ControlWnd::existing(), main);

    QHash<QString, int> once;
    for (const QString &fileName : kAllFiles)
        once.insert(fileName, 1);
    QCOMPARE(m_loaders.opens, once);

    // Windows built anew find their pictures in the slots.
    testapp::discardWindows();
    gui::AboutWnd *rebuilt = ::AboutWnd();
    QCOMPARE(rebuilt->titlesplash()->backdrop().cacheKey(), titleKey);
    AboutWnd()->dismiss();
    QVERIFY(!gui::ControlWnd::existing()->Canvas1()->backdrop().isNull());
    QCOMPARE(m_loaders.opens, once);
}

void tst_PictureLoads::missingFileLeavesItsCanvasEmpty_data()
{
    QTest::addColumn<QString>("fileName");
    for (const QString &fileName : kAllFiles)
        QTest::newRow(qPrintable(fileName)) << fileName;
}

void tst_PictureLoads::missingFileLeavesItsCanvasEmpty()
{
    QFETCH(QString, fileName);
    const CanvasOf where = kCanvasOfFile.value(fileName);
    const QStringList &controls = where.window == QLatin1String("main") ? kMainControls : kAboutControls;
    m_loaders.missing = fileName;

    QWidget *window = windowNamed(where.window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Every control is there; only the canvas of the missing file is empty.
    for (const QString &name : controls)
        QVERIFY2(window->findChild<QObject *>(name), qPrintable(name));
    for (gui::Canvas *canvas : window->findChildren<gui::Canvas *>())
        QCOMPARE(canvas->backdrop().isNull(), canvas->objectName() == where.canvas);
    QCOMPARE(m_loaders.opens.value(fileName), 1);

    // Shown again, the same window stays without the picture: nothing reloads.
    window->hide();
    window->show();
    QCOMPARE(windowNamed(where.window), window);
    QVERIFY(window->findChild<gui::Canvas *>(where.canvas)->backdrop().isNull());
    QCOMPARE(m_loaders.opens.value(fileName), 1);

    // The file is back: only a new creation of the window tries it again.
    m_loaders.missing.clear();
    testapp::discardWindows();
    QVERIFY(!existingWindowNamed(where.window));
    window = windowNamed(where.window);
    QVERIFY(!window->findChild<gui::Canvas *>(where.canvas)->backdrop().isNull());
    QCOMPARE(m_loaders.opens.value(fileName), 2);
}

TEMPELLO_TEST_MAIN(tst_PictureLoads)
#include "tst_pictureloads.moc"
