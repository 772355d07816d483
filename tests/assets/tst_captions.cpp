// assets/captions.py, which writes a language's copies of the pictures' SVGs
// for render.sh: given a catalog, the caption is the translation, drawn whole
// inside the picture however long it is, at the English size when it fits,
// and English with a warning while it is not translated. Drawn here with
// rsvg-convert as render.sh draws; skipped where that or python3 is missing
// (the build itself needs neither: the pictures are committed).

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString assetsDir = QStringLiteral(TEMPELLO_ASSETS_DIR);

QString run(const QString &program, const QStringList &arguments, int *exitCode, QString *errors = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        *exitCode = -1;
        return QString();
    }
    *exitCode = process.exitCode();
    if (errors)
        *errors = QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The bounds of what is drawn (alpha above zero); empty when nothing is.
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

// The words and the font size of the SVG's one <text>.
void readText(const QString &svg, QString *words, double *fontSize)
{
    const QRegularExpression text(QStringLiteral("<text\\b([^>]*)>([^<]*)</text>"));
    const QRegularExpressionMatch match = text.match(svg);
    QVERIFY2(match.hasMatch(), qPrintable(svg));
    *words = match.captured(2);
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("font-size=\"([0-9.]+)\""))
                                             .match(match.captured(1));
    QVERIFY(size.hasMatch());
    *fontSize = size.captured(1).toDouble();
}

QString xmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

class tst_Captions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void captionIsTranslatedAndFits_data();
    void captionIsTranslatedAndFits();

private:
    QString m_python;
    QString m_renderer;
};

void tst_Captions::initTestCase()
{
    m_python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    m_renderer = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (m_python.isEmpty() || m_renderer.isEmpty())
        QSKIP("python3 or rsvg-convert (librsvg2-bin) is missing: render.sh's captions are not drawn here");
    QVERIFY(QFile::exists(assetsDir + QStringLiteral("/captions.py")));
}

void tst_Captions::captionIsTranslatedAndFits_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("translation"); // empty: not translated yet
    QTest::addColumn<QString>("expectedWords");
    QTest::addColumn<bool>("englishSize"); // drawn at the SVG's own font size

    QTest::newRow("short row caption") << "Age"
                                       << "Age"
                                       << "Edad"
                                       << "Edad" << true;
    QTest::newRow("row caption too long") << "DOT"
                                          << "Date of Testing"
                                          << "Fecha de la evaluación del desarrollo"
                                          << "Fecha de la evaluación del desarrollo" << false;
    QTest::newRow("pseudo row caption") << "DOB"
                                        << "Date of Birth"
                                        << "[!! Ðåţé öƒ Ɓîŕţĥ ·····]"
                                        << "[!! Ðåţé öƒ Ɓîŕţĥ ·····]" << false;
    QTest::newRow("short heading") << "Month"
                                   << "Month"
                                   << "Mes"
                                   << "Mes" << true;
    // Wider than the room left of its column's centre: moved, not shrunk.
    QTest::newRow("heading off-centre") << "day"
                                        << "Day"
                                        << "Jours"
                                        << "Jours" << true;
    QTest::newRow("heading too long") << "Year"
                                      << "Year"
                                      << "Kalenderjahr"
                                      << "Kalenderjahr" << false;
    QTest::newRow("accents above and below") << "Month"
                                             << "Month"
                                             << "[!! ṀÖÑŢĤ ··]"
                                             << "[!! ṀÖÑŢĤ ··]" << false;
    QTest::newRow("markup characters") << "Year"
                                       << "Year"
                                       << "A&<b>"
                                       << "A&amp;&lt;b&gt;" << true;
    QTest::newRow("not translated yet") << "DOB"
                                        << "Date of Birth"
                                        << ""
                                        << "Date of Birth" << true;
}

void tst_Captions::captionIsTranslatedAndFits()
{
    QFETCH(QString, picture);
    QFETCH(QString, english);
    QFETCH(QString, translation);
    QFETCH(QString, expectedWords);
    QFETCH(bool, englishSize);

    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QDir dir(work.path());
    QVERIFY(dir.mkpath(QStringLiteral("svg")));
    const QString source = assetsDir + QStringLiteral("/svg/") + picture + QStringLiteral(".svg");
    QVERIFY(QFile::copy(source, dir.filePath(QStringLiteral("svg/") + picture + QStringLiteral(".svg"))));

    QFile catalog(dir.filePath(QStringLiteral("tempello_xx.ts")));
    QVERIFY(catalog.open(QIODevice::WriteOnly));
    const QString translationElement = translation.isEmpty()
                                           ? QStringLiteral("<translation type=\"unfinished\"></translation>")
                                           : QStringLiteral("<translation>%1</translation>")
                                                 .arg(xmlEscaped(translation));
    catalog.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                 "<TS version=\"2.1\" language=\"xx\">\n<context>\n<name>Pictures</name>\n"
                                 "<message><source>%1</source>%2</message>\n</context>\n</TS>\n")
                      .arg(xmlEscaped(english), translationElement)
                      .toUtf8());
    catalog.close();

    int exitCode = 0;
    QString errors;
    run(m_python,
        {assetsDir + QStringLiteral("/captions.py"), catalog.fileName(), dir.filePath(QStringLiteral("svg")),
         dir.filePath(QStringLiteral("out"))},
        &exitCode, &errors);
    QVERIFY2(exitCode == 0, qPrintable(errors));
    // A caption drawn in English for want of a translation is named.
    QCOMPARE(errors.contains(english), translation.isEmpty());

    QFile original(source);
    QVERIFY(original.open(QIODevice::ReadOnly));
    QFile written(dir.filePath(QStringLiteral("out/") + picture + QStringLiteral(".svg")));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QString originalWords, words;
    double originalSize = 0, size = 0;
    readText(QString::fromUtf8(original.readAll()), &originalWords, &originalSize);
    readText(QString::fromUtf8(written.readAll()), &words, &size);
    QCOMPARE(words, expectedWords);
    if (englishSize)
        QCOMPARE(size, originalSize);
    else
        QVERIFY2(size < originalSize, qPrintable(QString::number(size)));

    // Drawn at 100 % and 200 %: the whole caption inside the picture, clear
    // of its left and right edges, touching neither top nor bottom.
    const QImage englishPicture(assetsDir + QStringLiteral("/pictures/") + picture + QStringLiteral(".png"));
    QVERIFY(!englishPicture.isNull());
    for (const int scale : {1, 2}) {
        const QSize canvas = englishPicture.size() * scale;
        const QString png = dir.filePath(QStringLiteral("drawn%1.png").arg(scale));
        run(m_renderer,
            {QStringLiteral("--width"), QString::number(canvas.width()), QStringLiteral("--height"),
             QString::number(canvas.height()), QStringLiteral("--output"), png, written.fileName()},
            &exitCode);
        QCOMPARE(exitCode, 0);
        const QImage drawn(png);
        QCOMPARE(drawn.size(), canvas);
        const QRect ink = inkBounds(drawn);
        QVERIFY(!ink.isEmpty());
        const QString where = QStringLiteral("ink %1,%2 %3x%4 in %5x%6")
                                  .arg(ink.x())
                                  .arg(ink.y())
                                  .arg(ink.width())
                                  .arg(ink.height())
                                  .arg(canvas.width())
                                  .arg(canvas.height());
        QVERIFY2(ink.left() >= 2 * scale && ink.right() < canvas.width() - 2 * scale, qPrintable(where));
        QVERIFY2(ink.top() > 0 && ink.bottom() < canvas.height() - 1, qPrintable(where));
    }
}

QTEST_MAIN(tst_Captions)
#include "tst_captions.moc"
