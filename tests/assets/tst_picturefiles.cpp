// The picture files delivered beside the program: each of the nine loads
// through its getter at its canvas's size, has a sharp twice-as-large twin,
// and shows something on a transparent background. Also run with
// QT_SCALE_FACTOR=2, 1.25, 1.5 and 1.75, where the getters must pick the
// twins, and the canvas must scale a twin smoothly to a scale that is not its
// own.

#include "assets/pictures.h"
#include "windows/canvas.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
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

// How far two images of one size differ: the share of pixels where a colour
// channel differs by more than `tolerance`.
double shareOfDifferentPixels(const QImage &a, const QImage &b, int tolerance)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    qint64 different = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            if (qAbs(qRed(p) - qRed(q)) > tolerance || qAbs(qGreen(p) - qGreen(q)) > tolerance
                || qAbs(qBlue(p) - qBlue(q)) > tolerance)
                ++different;
        }
    }
    return double(different) / (double(x.width()) * x.height());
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
    void canvasDrawsThePictureSmoothly();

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

// The title banner as the canvas draws it on this display, against the
// picture scaled smoothly to the display's scale, both over white. At 125,
// 150 and 175 % the 200 % twin is scaled down; sampled pixel by pixel instead of filtered,
// its letters come out frayed.
void tst_PictureFiles::canvasDrawsThePictureSmoothly()
{
    const QPixmap picture = x_Tempello::Tempello();
    QVERIFY(!picture.isNull());
    const qreal scale = qGuiApp->devicePixelRatio();
    QCOMPARE(scale, requestedScale());

    QWidget window;
    window.setAutoFillBackground(true);
    QPalette white = window.palette();
    white.setColor(QPalette::Window, Qt::white);
    window.setPalette(white);
    auto *canvas = new gui::Canvas(&window);
    canvas->setBackdrop(picture);
    // 460 x 60 of the title's 461 x 62 pixels: a size that every scale tried
    // here (1, 1.25, 1.5, 1.75, 2) turns into whole pixels of both the display
    // and the twin.
    const QSize logical(460, 60);
    canvas->setGeometry(QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize()));
    window.resize(picture.deviceIndependentSize().toSize());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.devicePixelRatio(), scale);
    const QImage drawn = window.grab(QRect(QPoint(0, 0), logical)).toImage();
    QCOMPARE(drawn.size(), (QSizeF(logical) * scale).toSize());

    // The reference: the same pixels of the picture, scaled smoothly.
    const qreal pictureScale = picture.devicePixelRatio();
    const QImage source = picture.toImage().copy(QRect(QPoint(0, 0), (QSizeF(logical) * pictureScale).toSize()));
    QImage scaled = source.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(1.0); // compared pixel for pixel
    QImage reference(drawn.size(), QImage::Format_ARGB32);
    reference.fill(Qt::white);
    QPainter(&reference).drawImage(0, 0, scaled);

    const double share = shareOfDifferentPixels(drawn, reference, 48);
    qInfo("scale %.2f: %.2f %% of the pixels differ from the smooth reference by more than 48", scale, share * 100);
    QVERIFY2(share < 0.005, qPrintable(QString::number(share * 100) + QStringLiteral(" %")));
}

QTEST_MAIN(tst_PictureFiles)
#include "tst_picturefiles.moc"
