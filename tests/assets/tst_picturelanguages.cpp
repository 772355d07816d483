// Each language's drawings of the pictures: delivered in the resources
// folder's <code>/ subfolder at the English pictures' sizes, given by the
// getters under that language, and the English drawing given instead where the
// language's folder lacks a file or holds one that does not load. Also run
// with QT_SCALE_FACTOR=2, where the "@2x" twins are the ones asked for.

#include "assets/language.h"
#include "assets/pictures.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Getter = QPixmap (*)();

// Every catalog's language, as the program's are: tempello_<code>.ts.
const QStringList languages = [] {
    QStringList codes;
    const QStringList catalogs = QDir(QStringLiteral(TEMPELLO_TRANSLATIONS_DIR))
                                     .entryList({QStringLiteral("tempello_*.ts")}, QDir::Files);
    for (const QString &catalog : catalogs)
        codes << catalog.mid(9).chopped(3);
    return codes;
}();

struct Picture
{
    const char *name;
    Getter getter;
    bool hasWords; // a caption the catalogs translate
};

// The pictures with a drawing for each language (the icon has no words and
// none); the titles are only the product name, drawn again all the same.
const Picture languagePictures[] = {
    {"Tempello", &x_Tempello::Tempello, false},
    {"DOT", &x_DOT::DOT, true},
    {"DOB", &x_DOB::DOB, true},
    {"Age", &x_Age::Age, true},
    {"Year", &x_Year::Year, true},
    {"Month", &x_Month::Month, true},
    {"day", &x_day::day, true},
    {"Tempello2", &x_Tempello2::Tempello2, false},
};

bool highResolution()
{
    return qGuiApp->devicePixelRatio() > 1.0;
}

// The file a 100 % or a 200 % display is given: "DOT.png" or "DOT@2x.png".
QString fileFor(const QString &name)
{
    return name + (highResolution() ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

// In the format a pixmap keeps, so that a file and the pixmap read from it
// compare equal pixel for pixel.
QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The bounds of what is drawn (alpha above zero).
QRect inkBounds(const QImage &image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QRect bounds;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (qAlpha(pixels.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

bool hasInk(const QImage &image)
{
    const QImage pixels = argb(image);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (qAlpha(pixels.pixel(x, y)) >= 128)
                return true;
        }
    }
    return false;
}

// A plain picture of one colour, saved as PNG.
void writePicture(const QString &path, const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QVERIFY2(image.save(path, "PNG"), qPrintable(path));
}

} // namespace

Q_DECLARE_METATYPE(Getter)

class tst_PictureLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void languageFilesHaveEnglishCanvas_data();
    void languageFilesHaveEnglishCanvas();
    void gettersGiveLanguagePicture_data();
    void gettersGiveLanguagePicture();
    void iconIsEnglishUnderEveryLanguage_data();
    void iconIsEnglishUnderEveryLanguage();
    void missingLanguageFileFallsBackToEnglish_data();
    void missingLanguageFileFallsBackToEnglish();

private:
    static void addLanguagePictureRows();
};

void tst_PictureLanguages::initTestCase()
{
    pictures::setLoadersForTesting({}, {});
    QVERIFY2(QFileInfo(pictures::resourcesDir()).isDir(), qPrintable(pictures::resourcesDir()));
    QVERIFY2(languages.size() >= 2, "no catalogs in " TEMPELLO_TRANSLATIONS_DIR);
    // A catalog without its drawings: assets/render.sh draws them.
    for (const QString &code : languages)
        QVERIFY2(QFileInfo(pictures::resourcesDir() + QLatin1Char('/') + code).isDir(),
                 qPrintable(QStringLiteral("no pictures for %1: run assets/render.sh").arg(code)));
    QCOMPARE(highResolution(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() > 1.0);
}

void tst_PictureLanguages::init()
{
    pictures::clearCacheForTesting();
}

void tst_PictureLanguages::cleanup()
{
    language::setLanguage(QStringLiteral("en"));
    pictures::setResourcesDirForTesting(QString());
}

void tst_PictureLanguages::cleanupTestCase()
{
    pictures::clearCacheForTesting();
}

void tst_PictureLanguages::addLanguagePictureRows()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<bool>("hasWords");

    for (const QString &code : languages) {
        for (const Picture &picture : languagePictures) {
            QTest::addRow("%s/%s", qPrintable(code), picture.name)
                << code << QString::fromLatin1(picture.name) << picture.getter << picture.hasWords;
        }
    }
}

void tst_PictureLanguages::languageFilesHaveEnglishCanvas_data()
{
    addLanguagePictureRows();
}

// The windows lay the pictures out at the English sizes: a language's drawing
// of another size would be cut or stretched.
void tst_PictureLanguages::languageFilesHaveEnglishCanvas()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(bool, hasWords);

    const QDir english(pictures::resourcesDir());
    const QDir own(english.filePath(code));
    for (const QString &suffix : {QStringLiteral(".png"), QStringLiteral("@2x.png")}) {
        const QImage englishImage(english.filePath(name + suffix));
        const QImage image(own.filePath(name + suffix));
        QVERIFY2(!image.isNull(), qPrintable(own.filePath(name + suffix) + QStringLiteral(" does not load")));
        QVERIFY(!englishImage.isNull());
        QCOMPARE(image.size(), englishImage.size());
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // transparent background
        QVERIFY(hasInk(image));
        // A caption that reaches the edge was cut: a longer translation must
        // have been set smaller to stay inside.
        const QRect ink = inkBounds(image);
        QVERIFY2(ink.left() > 0 && ink.top() > 0 && ink.right() < image.width() - 1
                     && ink.bottom() < image.height() - 1,
                 qPrintable(QStringLiteral("%1: ink %2,%3 %4x%5 reaches the edge")
                                .arg(own.filePath(name + suffix))
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height())));
        // The pseudo-language translates everything: a caption of it drawn
        // like the English one was not drawn from the catalog.
        if (code == QStringLiteral("pseudo") && hasWords)
            QVERIFY2(argb(image) != argb(englishImage),
                     qPrintable(name + suffix + QStringLiteral(" is the English one")));
    }
}

void tst_PictureLanguages::gettersGiveLanguagePicture_data()
{
    addLanguagePictureRows();
}

void tst_PictureLanguages::gettersGiveLanguagePicture()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(Getter, getter);

    language::setLanguage(code);
    const QPixmap picture = getter();
    QVERIFY(!picture.isNull());

    const QImage expected(QDir(pictures::resourcesDir()).filePath(code + QLatin1Char('/') + fileFor(name)));
    QVERIFY(!expected.isNull());
    QCOMPARE(picture.devicePixelRatio(), highResolution() ? 2.0 : 1.0);
    QCOMPARE(picture.size(), expected.size());
    QVERIFY(argb(picture.toImage()) == argb(expected));
    QCOMPARE(getter().cacheKey(), picture.cacheKey());
}

void tst_PictureLanguages::iconIsEnglishUnderEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : languages)
        QTest::newRow(qPrintable(code)) << code;
}

void tst_PictureLanguages::iconIsEnglishUnderEveryLanguage()
{
    QFETCH(QString, code);

    language::setLanguage(code);
    const QPixmap icon = x_Icon64::Icon64();
    QVERIFY(!icon.isNull());
    const QImage expected(QDir(pictures::resourcesDir()).filePath(fileFor(QStringLiteral("Icon64"))));
    QVERIFY(argb(icon.toImage()) == argb(expected));
}

// A resources folder made here: English DOT in two colours (100 % and 200 %),
// the language's in two others, with the language's files as the row says.
// Which colour the getter gives tells which file it read.
void tst_PictureLanguages::missingLanguageFileFallsBackToEnglish_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("languageFiles");
    QTest::addColumn<bool>("languageFilesUnreadable");
    QTest::addColumn<QString>("expectedAtOne");
    QTest::addColumn<QString>("expectedAtTwo");

    const QStringList both{QStringLiteral("DOT.png"), QStringLiteral("DOT@2x.png")};
    QTest::newRow("both files") << "de" << both << false << "de"
                                << "de@2x";
    QTest::newRow("no @2x twin") << "de" << QStringList{QStringLiteral("DOT.png")} << false << "de"
                                 << "de";
    QTest::newRow("no files") << "de" << QStringList{} << false << "en"
                              << "en@2x";
    QTest::newRow("other pictures only") << "de" << QStringList{QStringLiteral("DOB.png"), QStringLiteral("DOB@2x.png")}
                                         << false << "en"
                                         << "en@2x";
    QTest::newRow("files that do not load") << "de" << both << true << "en"
                                            << "en@2x";
    QTest::newRow("language without a folder") << "fr" << both << false << "en"
                                               << "en@2x";
    QTest::newRow("English") << "en" << both << false << "en"
                             << "en@2x";
}

void tst_PictureLanguages::missingLanguageFileFallsBackToEnglish()
{
    QFETCH(QString, code);
    QFETCH(QStringList, languageFiles);
    QFETCH(bool, languageFilesUnreadable);
    QFETCH(QString, expectedAtOne);
    QFETCH(QString, expectedAtTwo);

    const QHash<QString, QColor> colours{{QStringLiteral("en"), QColor(0x80, 0x00, 0x00)},
                                         {QStringLiteral("en@2x"), QColor(0x00, 0x80, 0x00)},
                                         {QStringLiteral("de"), QColor(0x00, 0x00, 0x80)},
                                         {QStringLiteral("de@2x"), QColor(0x80, 0x80, 0x00)}};
    const QSize size(20, 10);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir english(folder.path());
    QVERIFY(english.mkdir(QStringLiteral("de")));
    writePicture(english.filePath(QStringLiteral("DOT.png")), size, colours[QStringLiteral("en")]);
    writePicture(english.filePath(QStringLiteral("DOT@2x.png")), size * 2, colours[QStringLiteral("en@2x")]);
    for (const QString &fileName : languageFiles) {
        const QString path = english.filePath(QStringLiteral("de/") + fileName);
        if (languageFilesUnreadable) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        } else {
            const bool twin = fileName.contains(QStringLiteral("@2x"));
            writePicture(path, twin ? size * 2 : size, colours[twin ? QStringLiteral("de@2x") : QStringLiteral("de")]);
        }
    }

    pictures::setResourcesDirForTesting(folder.path());
    language::setLanguage(code);
    const QPixmap picture = x_DOT::DOT();
    QVERIFY(!picture.isNull());

    const QString expected = highResolution() ? expectedAtTwo : expectedAtOne;
    const QColor got = picture.toImage().pixelColor(0, 0);
    QVERIFY2(got == colours[expected],
             qPrintable(QStringLiteral("expected the %1 file, got colour %2").arg(expected, got.name())));
    // Shown at the picture's size, whichever file it came from.
    QCOMPARE(picture.deviceIndependentSize().toSize(), size);
}

QTEST_MAIN(tst_PictureLanguages)
#include "tst_picturelanguages.moc"
