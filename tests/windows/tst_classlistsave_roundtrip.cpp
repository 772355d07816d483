// The Class List window's Save, opened again in LibreOffice Calc as a
// teacher opens a CSV: each list of the spreadsheet corpus
// (tests/batch/corpus) opened with Ctrl+O, or pasted with Ctrl+V, in the
// window of the list's language, saved with Ctrl+S, and the saved file read
// by roundtrip.py with that language's locale and Calc's default text
// import: every cell as the list had it, every age a number in that locale.
// And each workbook of the corpus opened, its list's sheet chosen, saved as
// an .xlsx workbook and read back by Calc as run_workbooks.py reads back
// tempello-batch's: every cell of the list as the input sheet shows it, the
// ages numbers, and the ages the oracle's.
// Exit 77, skipped, where LibreOffice is not installed.

#include "app/languages.h"
#include "support/filedialoganswer.h"
#include "support/modalcloser.h"
#include "support/testapp.h"
#include "windows/classlist/classlisttable.h"
#include "windows/classlist/classlistwnd.h"
#include "windows/main/controlwnd.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <iterator>

namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");

// The order box's items.
constexpr int kDayFirst = 1;
constexpr int kMonthFirst = 2;

// roundtrip.py keeps to 120 s itself; this is a last resort.
constexpr int kRoundTripLimitMs = 180 * 1000;

// One list of the corpus: how it comes in, in which language, how Calc
// reads it, and how the saved file must write cells apart and decimals. A
// file keeps its own separator; a paste gets the one the language's
// spreadsheet opens a CSV with. Refused: 31 February, and, with four-digit
// years, the child tested before birth (a two-digit 25 born after the
// testing is read as 1925).
struct ListCase
{
    const char *file;
    bool pasted;
    const char *language;
    const char *calcLocale;
    const char *charset;
    const char *separator;
    const char *savedSeparator;
    const char *decimalMark;
    int refused;
};

const ListCase kCases[] = {
    {"en-us_default_comma.csv", false, "en", "en-US", "utf-8", ",", ",", ".", 1},
    {"en-us_4digit_comma.csv", false, "en", "en-US", "utf-8", ",", ",", ".", 2},
    {"en-us_cp1252_comma.csv", false, "en", "en-US", "cp1252", ",", ",", ".", 1},
    {"en-us_utf16_tab.txt", false, "en", "en-US", "utf-16", "tab", "\t", ".", 1},
    {"en-us_clipboard.txt", true, "en", "en-US", "utf-8", "tab", ",", ".", 1},
    {"de-de_default_semicolon.csv", false, "de", "de-DE", "utf-8", ";", ";", ",", 1},
    {"de-de_4digit_semicolon.csv", false, "de", "de-DE", "utf-8", ";", ";", ",", 2},
    {"de-de_cp1252_semicolon.csv", false, "de", "de-DE", "cp1252", ";", ";", ",", 1},
    {"de-de_clipboard.txt", true, "de", "de-DE", "utf-8", "tab", ";", ",", 1},
    {"fr-fr_default_semicolon.csv", false, "fr", "fr-FR", "utf-8", ";", ";", ",", 1},
    {"fr-fr_4digit_semicolon.csv", false, "fr", "fr-FR", "utf-8", ";", ";", ",", 2},
};

gui::ClassListWnd *window()
{
    return gui::ClassListWnd::existing();
}

QString corpusFile(const QString &name)
{
    return QStringLiteral(TEMPELLO_CORPUS "/") + name;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString status()
{
    return window()->StatusLbl()->text();
}

// Tools > Class List with its shortcut in the calculator window.
void chooseClassList()
{
    gui::ControlWnd *calculator = gui::ControlWnd::existing();
    calculator->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(calculator));
    QTest::keyClick(calculator->focusWidget(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(window());
    QVERIFY(QTest::qWaitForWindowActive(window()));
}

// The one file in the folder other than the list.
QString savedFile(const QDir &folder, const QString &list)
{
    QStringList names = folder.entryList(QDir::Files);
    names.removeAll(list);
    return names.size() == 1 ? folder.filePath(names.first()) : QString();
}

} // namespace

class tst_ClassListSaveRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void savedListReadsBackInCalc_data();
    void savedListReadsBackInCalc();
#ifdef TEMPELLO_WORKBOOKS
    void savedWorkbookReadsBackInCalc_data();
    void savedWorkbookReadsBackInCalc();
#endif

private:
    ModalCloser m_closer;
};

void tst_ClassListSaveRoundTrip::initTestCase()
{
    ModalCloser::failOnUnexpectedBoxes();
}

void tst_ClassListSaveRoundTrip::cleanup()
{
    delete window();
    testapp::discardWindows();
    QGuiApplication::clipboard()->clear();
    if (startup::languageCode() != QLatin1String("en"))
        QVERIFY(startup::useLanguage(QStringLiteral("en")));
}

void tst_ClassListSaveRoundTrip::savedListReadsBackInCalc_data()
{
    QTest::addColumn<int>("index");
    for (int index = 0; index < static_cast<int>(std::size(kCases)); ++index)
        QTest::newRow(kCases[index].file) << index;
}

void tst_ClassListSaveRoundTrip::savedListReadsBackInCalc()
{
    QFETCH(int, index);
    const ListCase &list = kCases[index];
    const QString file = QString::fromUtf8(list.file);
    const QString language = QString::fromUtf8(list.language);
    const QString savedSeparator = QString::fromUtf8(list.savedSeparator);

    // The window opens in the list's language, in the order its locale
    // writes dates. English keeps the machine's locale: the US's here, so
    // that the verdict does not hang on the machine.
    QVERIFY(startup::useLanguage(language));
    if (language == QLatin1String("en"))
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    testapp::setToday(QDate(2025, 3, 7));
    QVERIFY(testapp::openCalculator());
    chooseClassList();
    QCOMPARE(window()->OrderBox()->currentIndex(), language == QLatin1String("en") ? kMonthFirst : kDayFirst);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QDir folder(scratch.path());
    QString saved;
    if (list.pasted) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(readFile(corpusFile(file))));
        QTest::keyClick(window()->Table(), Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(window()->tableModel()->rowCount(), 19);
        // A pasted list has no folder of its own: Save asks where.
        saved = folder.filePath(QStringLiteral("class 4b.csv"));
        FileDialogAnswer answer(saved);
        QTest::keyClick(window()->Table(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(QFile::exists(saved));
        QVERIFY(answer.answered);
        QVERIFY(!answer.stuck);
    } else {
        // A copy, so that the list is saved beside it and not in the corpus.
        const QString copy = folder.filePath(file);
        QVERIFY(QFile::copy(corpusFile(file), copy));
        {
            FileDialogAnswer answer(copy);
            QTest::keyClick(window()->Table(), Qt::Key_O, Qt::ControlModifier);
            QTRY_VERIFY(answer.answered || answer.stuck);
            QVERIFY(!answer.stuck);
        }
        QTRY_COMPARE(window()->tableModel()->rowCount(), 19);
        // The window's shortcuts reach it once it is active again, which
        // the offscreen platform does not always make it when the dialog
        // goes.
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        // Save offers a name beside the list; Enter takes it.
        FileDialogAnswer answer(window()->savePath());
        QTest::keyClick(window()->Table(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY2(!savedFile(folder, file).isEmpty(), qPrintable(status()));
        QVERIFY(!answer.stuck);
        saved = savedFile(folder, file);
    }
    // 18 children and a blank row.
    QVERIFY2(window()->tableModel()->refusedCount() == list.refused, qPrintable(status()));

    const QByteArray bytes = readFile(saved);
    QVERIFY2(bytes.startsWith(kByteOrderMark), bytes.left(80).constData());
    // Zoë, born 29.02.2016 and tested 01.03.2025: 9 years, 0 months, 2
    // days, 108 months, 3288 days, 9.00 years, as the corpus' oracle has it,
    // in the separator and decimal mark of the saved file.
    const QString decimalYears = QLatin1String("9") + QString::fromUtf8(list.decimalMark) + QLatin1String("00");
    const QString ages = QStringList{"", "9", "0", "2", "108", "2", "3288", decimalYears, ""}.join(savedSeparator);
    QVERIFY2(bytes.contains(ages.toUtf8()), qPrintable(QStringLiteral("no %1 in:\n%2").arg(ages, bytes)));
    if (language == QLatin1String("de") && list.pasted)
        QVERIFY2(bytes.startsWith(kByteOrderMark + "Name;Geburtsdatum;Testdatum;SSW;Bemerkungen;Punkte;Jahre;Monate;"),
                 bytes.left(120).constData());

    QProcess roundTrip;
    roundTrip.setProcessChannelMode(QProcess::MergedChannels);
    roundTrip.start(QStringLiteral(TEMPELLO_PYTHON),
                    {QStringLiteral(TEMPELLO_CORPUS "/roundtrip.py"), corpusFile(file), saved,
                     QStringLiteral("--charset"), QString::fromUtf8(list.charset), QStringLiteral("--output-charset"),
                     QStringLiteral("utf-8"), QStringLiteral("--locale"), QString::fromUtf8(list.calcLocale),
                     QStringLiteral("--separator"), QString::fromUtf8(list.separator)});
    QVERIFY2(roundTrip.waitForStarted(), qPrintable(roundTrip.errorString()));
    if (!roundTrip.waitForFinished(kRoundTripLimitMs)) {
        roundTrip.kill();
        roundTrip.waitForFinished();
        QFAIL("roundtrip.py did not finish within 180 s");
    }
    const QString said = QString::fromUtf8(roundTrip.readAll()).trimmed();
    qInfo().noquote() << said;
    QVERIFY2(roundTrip.exitStatus() == QProcess::NormalExit && roundTrip.exitCode() == 0, qPrintable(said));
}

#ifdef TEMPELLO_WORKBOOKS
void tst_ClassListSaveRoundTrip::savedWorkbookReadsBackInCalc_data()
{
    QTest::addColumn<QString>("file");
    // Whether the list is on the second sheet, as in run_workbooks.py.
    QTest::addColumn<bool>("secondSheet");
    QTest::newRow("en-us_default.xlsx") << "en-us_default.xlsx" << false;
    QTest::newRow("en-us_1904.xlsx") << "en-us_1904.xlsx" << false;
    QTest::newRow("de-de_4digit.ods") << "de-de_4digit.ods" << true;
}

void tst_ClassListSaveRoundTrip::savedWorkbookReadsBackInCalc()
{
    QFETCH(QString, file);
    QFETCH(bool, secondSheet);

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    testapp::setToday(QDate(2025, 3, 7));
    QVERIFY(testapp::openCalculator());
    chooseClassList();
    // Each date in the one order it fits, as tempello-batch reads it.
    window()->OrderBox()->setCurrentIndex(0);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QDir folder(scratch.path());
    const QString copy = folder.filePath(file);
    QVERIFY(QFile::copy(corpusFile(file), copy));
    {
        FileDialogAnswer answer(copy);
        QTest::keyClick(window()->Table(), Qt::Key_O, Qt::ControlModifier);
        QTRY_VERIFY(answer.answered || answer.stuck);
        QVERIFY(!answer.stuck);
    }
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    if (secondSheet) {
        QTest::keyClick(window(), Qt::Key_H, Qt::AltModifier);
        QTest::keyClick(window()->SheetBox(), Qt::Key_Down);
    }
    QTRY_COMPARE(window()->tableModel()->rowCount(), 19);
    QVERIFY2(window()->tableModel()->refusedCount() == 2, qPrintable(status()));

    // Save offers the workbook beside the list; Enter takes it.
    const QString saved = window()->savePath();
    QVERIFY2(saved.endsWith(QLatin1String(" with ages.xlsx")), qPrintable(saved));
    {
        FileDialogAnswer answer(saved);
        QTest::keyClick(window()->Table(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY2(QFile::exists(saved), qPrintable(status()));
        QVERIFY(!answer.stuck);
    }

    // run_workbooks.py's round trip, the window's workbook standing in for
    // the one tempello-batch writes.
    QVERIFY(folder.mkdir(QStringLiteral("calc")));
    const QString script = QStringLiteral(
        "import shutil, sys\n"
        "sys.dont_write_bytecode = True\n"
        "sys.path.insert(0, sys.argv[1])\n"
        "import run_workbooks\n"
        "def saved_by_the_window(program, workbook, arguments, output=None):\n"
        "    shutil.copyfile(sys.argv[2], arguments[arguments.index('--output') + 1])\n"
        "    return True\n"
        "run_workbooks.run_batch = saved_by_the_window\n"
        "sys.exit(run_workbooks.roundtrip('the Class List window', sys.argv[3], sys.argv[4]))\n");
    QProcess roundTrip;
    roundTrip.setProcessChannelMode(QProcess::MergedChannels);
    roundTrip.start(QStringLiteral(TEMPELLO_PYTHON), {QStringLiteral("-c"), script, QStringLiteral(TEMPELLO_CORPUS),
                                                      saved, corpusFile(file), folder.filePath("calc")});
    QVERIFY2(roundTrip.waitForStarted(), qPrintable(roundTrip.errorString()));
    if (!roundTrip.waitForFinished(kRoundTripLimitMs)) {
        roundTrip.kill();
        roundTrip.waitForFinished();
        QFAIL("the round trip did not finish within 180 s");
    }
    const QString said = QString::fromUtf8(roundTrip.readAll()).trimmed();
    qInfo().noquote() << said;
    QVERIFY2(roundTrip.exitStatus() == QProcess::NormalExit && roundTrip.exitCode() == 0, qPrintable(said));
}
#endif

int main(int argc, char **argv)
{
    // Without LibreOffice there is no Calc to read the files back.
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) {
        std::puts("SKIP: soffice is not on PATH");
        return 77;
    }
    tst_ClassListSaveRoundTrip testObject;
    return testapp::run(&testObject, argc, argv);
}

#include "tst_classlistsave_roundtrip.moc"
