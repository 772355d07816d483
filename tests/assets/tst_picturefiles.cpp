// The picture files delivered beside the program: each of the nine loads
// through its getter at its canvas's size, has a sharp twice-as-large twin,
// and shows something on a transparent background. Also run with
// QT_SCALE_FACTOR=2, where the getters must pick the twins.

#include "assets/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QtTest>

namespace {

using Getter = QPixmap (*)();

// Something is drawn: at least one pixel at least half opaque.
bool hasInk(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) >= 128)
                return true;
        }
    }
    return false;
}

// The scale the test was started with; the getters must follow it.
qreal requestedScale()
{
    bool ok = false;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? scale : 1.0;
}

} // namespace

Q_DECLARE_METATYPE(Getter)

class tst_PictureFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void filesHaveCanvasSize_data();
    void filesHaveCanvasSize();
    void gettersLoadRealFiles_data();
    void gettersLoadRealFiles();
    void applicationIconHasEverySize();

private:
    static void addPictureRows();
};

void tst_PictureFiles::initTestCase()
{
    pictures::setLoadersForTesting({}, {});
    QVERIFY2(QFileInfo(pictures::resourcesDir()).isDir(), qPrintable(pictures::resourcesDir()));
    // The scale the environment asked for has reached the application.
    QCOMPARE(qGuiApp->devicePixelRatio() > 1.0, requestedScale() > 1.0);
}

void tst_PictureFiles::cleanupTestCase()
{
    pictures::clearCacheForTesting();
}

void tst_PictureFiles::addPictureRows()
{
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("canvasSize");

    QTest::newRow("Tempello") << &x_Tempello::Tempello << "Tempello.png" << QSize(461, 62);
    QTest::newRow("DOT") << &x_DOT::DOT << "DOT.png" << QSize(186, 31);
    QTest::newRow("DOB") << &x_DOB::DOB << "DOB.png" << QSize(186, 31);
    QTest::newRow("Age") << &x_Age::Age << "Age.png" << QSize(66, 35);
    QTest::newRow("Year") << &x_Year::Year << "Year.png" << QSize(73, 35);
    QTest::newRow("Month") << &x_Month::Month << "Month.png" << QSize(90, 35);
    QTest::newRow("day") << &x_day::day << "day.png" << QSize(63, 35);
    QTest::newRow("Tempello2") << &x_Tempello2::Tempello2 << "Tempello2.png" << QSize(356, 65);
    QTest::newRow("Icon64") << &x_Icon64::Icon64 << "Icon64.png" << QSize(66, 66);
}

void tst_PictureFiles::filesHaveCanvasSize_data()
{
    addPictureRows();
}

void tst_PictureFiles::filesHaveCanvasSize()
{
    QFETCH(QString, fileName);
    QFETCH(QSize, canvasSize);

    const QDir dir(pictures::resourcesDir());
    const QImage normal(dir.filePath(fileName));
    const QString baseName = QFileInfo(fileName).completeBaseName();
    const QImage doubled(dir.filePath(baseName + QStringLiteral("@2x.png")));

    QCOMPARE(normal.size(), canvasSize);
    QCOMPARE(doubled.size(), canvasSize * 2);
    for (const QImage &image : {normal, doubled}) {
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // transparent background
        QVERIFY(hasInk(image));
    }
}

void tst_PictureFiles::gettersLoadRealFiles_data()
{
    addPictureRows();
}

void tst_PictureFiles::gettersLoadRealFiles()
{
    QFETCH(Getter, getter);
    QFETCH(QSize, canvasSize);

    const QPixmap picture = getter();
    QVERIFY(!picture.isNull());
    // Drawn at the canvas's size whatever the display; pixel-sharp on 200 %.
    const qreal expectedRatio = requestedScale() > 1.0 ? 2.0 : 1.0;
    QCOMPARE(picture.devicePixelRatio(), expectedRatio);
    QCOMPARE(picture.size(), canvasSize * expectedRatio);
    QCOMPARE(picture.deviceIndependentSize().toSize(), canvasSize);
    QVERIFY(hasInk(picture.toImage()));
    QCOMPARE(getter().cacheKey(), picture.cacheKey());
}

void tst_PictureFiles::applicationIconHasEverySize()
{
    // No icon theme: the icon comes from the per-size files.
    QIcon::setThemeSearchPaths({});
    QIcon::setFallbackSearchPaths({});
    const QIcon icon = pictures::loadApplicationIcon();

    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {256, 256}}));
    for (const int size : {16, 32, 48, 256}) {
        const QImage drawn = icon.pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(drawn.size(), QSize(size, size));
        QVERIFY(hasInk(drawn));
    }
}

QTEST_MAIN(tst_PictureFiles)
#include "tst_picturefiles.moc"
