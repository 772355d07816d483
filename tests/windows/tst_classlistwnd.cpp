// The Class List window through real keys: opened from the calculator's
// Tools menu, a list pasted with Ctrl+V or opened from a file, its results
// the same bytes tempello-batch writes for the same file, refused rows
// reached with F8 and read out, copied as tab-separated text, and saved
// beside the list, never over a file.

#include "support/fitcheck.h"
#include "support/modalcloser.h"
#include "support/testapp.h"
#include "windows/classlist/classlisttable.h"
#include "windows/classlist/classlistwnd.h"
#include "windows/main/controlwnd.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

gui::ClassListWnd *window()
{
    return gui::ClassListWnd::existing();
}

QString dataFile(const QString &name)
{
    return QStringLiteral(TEMPELLO_CLASSLIST_DATA "/") + name;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An expected output file, with the current year filled in.
QByteArray expectedOutput(const QString &name)
{
    return readFile(dataFile(name)).replace("@YEAR@", QByteArray::number(testapp::fixedToday().year()));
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

// The cells of one row of the table, as shown.
QStringList rowOf(int row)
{
    const gui::ClassListTable *table = window()->tableModel();
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells << table->data(table->index(row, column)).toString();
    return cells;
}

} // namespace

class tst_ClassListWnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pastedFromASpreadsheet();
    void sameBytesAsTheCommandLine_data();
    void sameBytesAsTheCommandLine();
    void droppedFile();
    void dateOrderIsAskedNeverGuessed();
    void refusedRowsByKeyboard();
    void copiesTabSeparated();
    void savesBesideTheListNeverOverIt();
    void unreadableListSaysWhy_data();
    void unreadableListSaysWhy();
    void everyTextFitsItsBox();

private:
    ModalCloser m_closer;
};

void tst_ClassListWnd::initTestCase()
{
    ModalCloser::failOnUnexpectedBoxes();
}

void tst_ClassListWnd::init()
{
    testapp::setToday(QDate(2025, 3, 7));
    QVERIFY(testapp::openCalculator());
    chooseClassList();
}

void tst_ClassListWnd::cleanup()
{
    delete window();
    testapp::discardWindows();
    QGuiApplication::clipboard()->clear();
}

// Rows copied from a spreadsheet come as tab-separated lines; Ctrl+V in the
// window shows them with their ages, and a refused row with its reason.
void tst_ClassListWnd::pastedFromASpreadsheet()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("Name\tDOB\tTest date\r\n"
                                                         "Ann\t2016-02-29\t2026-12-13\r\n"
                                                         "Ben\t2015-02-29\t2026-01-10\r\n"));
    QTest::keyClick(window()->Table(), Qt::Key_V, Qt::ControlModifier);

    const gui::ClassListTable *table = window()->tableModel();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(rowOf(0).mid(0, 6), (QStringList{"Ann", "2016-02-29", "2026-12-13", "10", "9", "14"}));
    QCOMPARE(rowOf(0).constLast(), QString());
    QCOMPARE(rowOf(1).constLast(), QStringLiteral("DOB day must range from 1 to 28"));
    QVERIFY(!table->refused(0));
    QVERIFY(table->refused(1));
    QVERIFY(table->data(table->index(1, 0), Qt::BackgroundRole).isValid());
    QVERIFY(!table->data(table->index(0, 0), Qt::BackgroundRole).isValid());
    QCOMPARE(window()->StatusLbl()->text(), QStringLiteral("2 rows; refused: 1. F8 goes to the next refused row."));
    QVERIFY(window()->NextRefusedBtn()->isEnabled());
    // A pasted list has no file to be saved beside: Save asks where.
    QVERIFY(window()->savePath().isEmpty());
}

// The window's result is what tempello-batch writes for the same file,
// byte for byte: the hand-worked expected files of the command line.
void tst_ClassListWnd::sameBytesAsTheCommandLine_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("testDate");
    QTest::addColumn<int>("refused");

    QTest::newRow("refusals, short row, corrected ages") << "basic.csv"
                                                         << "basic.out" << 0 << "" << 5;
    QTest::newRow("the calculator's hand-worked pairs") << "rule.csv"
                                                        << "rule.out" << 0 << "" << 0;
    QTest::newRow("mark, semicolons, CRLF, quoted line break") << "semicolons.csv"
                                                               << "semicolons.out" << 0 << "" << 0;
    QTest::newRow("day first, one date of testing") << "dayfirst.csv"
                                                    << "dayfirst.out" << 1 << "02.03.2026" << 0;
}

void tst_ClassListWnd::sameBytesAsTheCommandLine()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(int, order);
    QFETCH(QString, testDate);
    QFETCH(int, refused);

    window()->OrderBox()->setCurrentIndex(order);
    window()->TestDateFld()->setText(testDate);
    window()->openFile(dataFile(input));
    QCOMPARE(QByteArray::fromStdString(window()->resultCsv()), expectedOutput(expected));
    QCOMPARE(window()->tableModel()->refusedCount(), refused);
    QVERIFY(window()->SaveBtn()->isEnabled());
}

void tst_ClassListWnd::droppedFile()
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(dataFile(QStringLiteral("rule.csv")))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window(), &drop);
    QCOMPARE(QByteArray::fromStdString(window()->resultCsv()), expectedOutput(QStringLiteral("rule.out")));

    // Text dragged from elsewhere is no file to open.
    QMimeData text;
    text.setText(QStringLiteral("2016-02-29"));
    QDragEnterEvent textEnter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window(), &textEnter);
    QVERIFY(!textEnter.isAccepted());
}

// 03/04/2016 is refused until the user says how the dates are written; the
// choice is made by keyboard and the list is worked out again at once.
void tst_ClassListWnd::dateOrderIsAskedNeverGuessed()
{
    window()->showList("DOB,Test date\n03/04/2016,04/05/2026\n");
    QVERIFY(rowOf(0).constLast().contains(QStringLiteral("could be day-month-year or month-day-year")));

    window()->OrderBox()->setFocus();
    QTest::keyClick(window()->OrderBox(), Qt::Key_Down);
    QCOMPARE(window()->OrderBox()->currentIndex(), 1);
    QCOMPARE(rowOf(0), (QStringList{"03/04/2016", "04/05/2026", "10", "1", "1", "121", "1", "3683", "10.08", "", "", "",
                                    "", ""}));

    QTest::keyClick(window()->OrderBox(), Qt::Key_Down);
    QCOMPARE(rowOf(0).mid(2, 3), (QStringList{"10", "1", "1"}));
    QCOMPARE(rowOf(0).mid(7, 2), (QStringList{"3684", "10.09"}));
}

// F8 goes from one refused row to the next, wrapping round, and the status
// line, which a screen reader announces, says the row and why.
void tst_ClassListWnd::refusedRowsByKeyboard()
{
    window()->openFile(dataFile(QStringLiteral("basic.csv")));
    QTableView *table = window()->Table();
    table->setFocus();
    const QList<int> expectedRows = {1, 2, 3, 5, 7, 1};
    for (const int expected : expectedRows) {
        // A button's shortcut clicks it a moment later, as a click shows.
        QTest::keyClick(window()->focusWidget(), Qt::Key_F8);
        QTRY_COMPARE(table->currentIndex().row(), expected);
        QCOMPARE(QApplication::focusWidget(), table);
        QCOMPARE(window()->StatusLbl()->text(),
                 QStringLiteral("Row %1: %2").arg(expected + 1).arg(window()->tableModel()->refusal(expected)));
    }
    QCOMPARE(window()->StatusLbl()->accessibleName(), window()->StatusLbl()->text());
    // A screen reader hears each row by its number and, when refused, why.
    const gui::ClassListTable *model = window()->tableModel();
    QCOMPARE(model->headerData(0, Qt::Vertical, Qt::AccessibleTextRole).toString(), QStringLiteral("Row 1"));
    QCOMPARE(model->headerData(1, Qt::Vertical, Qt::AccessibleTextRole).toString(),
             QStringLiteral("Row 2, refused: DOB day must range from 1 to 28"));
    QCOMPARE(model->data(model->index(0, 4), Qt::AccessibleTextRole).toString(), QStringLiteral("Years: 10"));
}

void tst_ClassListWnd::copiesTabSeparated()
{
    window()->openFile(dataFile(QStringLiteral("semicolons.csv")));
    QTest::keyClick(window()->Table(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(!QGuiApplication::clipboard()->text().isEmpty());
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    const QStringList output = QString::fromUtf8(expectedOutput(QStringLiteral("semicolons.out")))
                                   .remove(QChar(0xFEFF))
                                   .split(QStringLiteral("\r\n"));
    // One line per row, header first, then an empty string after the last
    // line's end; every line has the table's columns.
    QCOMPARE(lines.size(), window()->tableModel()->rowCount() + 2);
    QCOMPARE(lines.constLast(), QString());
    for (int line = 0; line <= window()->tableModel()->rowCount(); ++line)
        QCOMPARE(lines[line].count(QLatin1Char('\t')), window()->tableModel()->columnCount() - 1);
    QCOMPARE(lines[0], QString(output[0]).replace(QLatin1Char(';'), QLatin1Char('\t')));
    // A quoted field comes as its text, its quotes its own, and its line
    // break as a space: one line a row.
    QVERIFY2(lines[1].contains(QStringLiteral("\tsaid \"hi\"  then left\t")), qPrintable(lines[1]));
}

void tst_ClassListWnd::savesBesideTheListNeverOverIt()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString list = folder.filePath(QStringLiteral("class 4b.csv"));
    QVERIFY(QFile::copy(dataFile(QStringLiteral("rule.csv")), list));
    window()->openFile(list);

    const QString first = folder.filePath(QStringLiteral("class 4b with ages.csv"));
    QCOMPARE(window()->savePath(), first);
    QTest::keyClick(window()->Table(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(QFile::exists(first));
    QCOMPARE(readFile(first), expectedOutput(QStringLiteral("rule.out")));
    QCOMPARE(window()->StatusLbl()->text(), QStringLiteral("Saved as %1").arg(QDir::toNativeSeparators(first)));

    // Saved again: a new name, the first file and the list untouched.
    QTest::keyClick(window()->Table(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(QFile::exists(folder.filePath(QStringLiteral("class 4b with ages (2).csv"))));
    QCOMPARE(readFile(first), expectedOutput(QStringLiteral("rule.out")));
    QCOMPARE(readFile(list), readFile(dataFile(QStringLiteral("rule.csv"))));
}

void tst_ClassListWnd::unreadableListSaysWhy_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("message");

    QTest::newRow("not UTF-8") << "latin1.csv"
                               << "This list cannot be read: it is not UTF-8 text: save it as CSV UTF-8";
    QTest::newRow("no column of birth dates")
        << "missingcolumn.csv"
        << "This list cannot be read: No column of dates of birth: name one \"date of birth\", \"birth\" or \"DOB\"";
    QTest::newRow("no such file") << "nosuchfile.csv"
                                  << "cannot be opened";
}

void tst_ClassListWnd::unreadableListSaysWhy()
{
    QFETCH(QString, input);
    QFETCH(QString, message);

    window()->openFile(dataFile(QStringLiteral("rule.csv")));
    QVERIFY(window()->SaveBtn()->isEnabled());
    window()->openFile(dataFile(input));
    QVERIFY2(window()->StatusLbl()->text().contains(message), qPrintable(window()->StatusLbl()->text()));
    QCOMPARE(window()->tableModel()->rowCount(), 0);
    QVERIFY(!window()->SaveBtn()->isEnabled());
    QVERIFY(!window()->CopyBtn()->isEnabled());
    QVERIFY(window()->resultCsv().empty());
}

// Every text whole, with no list and with one; the table alone may scroll,
// as a list of a whole school does.
void tst_ClassListWnd::everyTextFitsItsBox()
{
    QStringList faults = fitcheck::faults(window());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    window()->openFile(dataFile(QStringLiteral("basic.csv")));
    faults = fitcheck::faults(window());
    faults.removeAll(QStringLiteral("Table scrolls"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

TEMPELLO_TEST_MAIN(tst_ClassListWnd)
#include "tst_classlistwnd.moc"
