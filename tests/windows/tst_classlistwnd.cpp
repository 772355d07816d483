// The Class List window through real keys: opened from the calculator's
// Tools menu, a list pasted with Ctrl+V or opened from a file, saved as the
// bytes tempello-batch writes for the same file (with a byte-order mark),
// refused rows reached with F8 and read out, copied as tab-separated text
// that reads back, saved beside the list or where the dialog says, never
// over a file; dates in the user's own order, never guessed; the columns
// chosen by hand where their names do not say. Workbooks of the spreadsheet
// corpus (tests/batch/corpus) opened, dropped and read sheet by sheet, saved
// as .xlsx and read back with the reader, a damaged one refused.

#include "app/languages.h"
#ifdef TEMPELLO_WORKBOOKS
#include "batch/workbook.h"
#endif
#include "support/filedialoganswer.h"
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
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <map>
#include <utility>

namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");

// The order box's items.
constexpr int kYearFirst = 0;
constexpr int kDayFirst = 1;
constexpr int kMonthFirst = 2;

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

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An expected output file of the command line, with the current year
// filled in.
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

// The window opened anew, as it opens in the language and locale now set.
void reopenClassList()
{
    delete window();
    chooseClassList();
}

// A list pasted with Ctrl+V, as a spreadsheet's clipboard holds it.
void paste(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(window()->Table(), Qt::Key_V, Qt::ControlModifier);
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

QStringList headers()
{
    const gui::ClassListTable *table = window()->tableModel();
    QStringList names;
    for (int column = 0; column < table->columnCount(); ++column)
        names << table->headerData(column, Qt::Horizontal).toString();
    return names;
}

#ifdef TEMPELLO_WORKBOOKS
QString corpusFile(const QString &name)
{
    return QStringLiteral(TEMPELLO_CORPUS "/") + name;
}

// A drop of one file on the window, as a file manager makes it.
bool dropFile(const QString &path)
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window(), &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window(), &drop);
    return true;
}

// The cells of a CSV text as the command line writes it: fields apart at
// commas, quotes around a field that holds one, doubled inside.
QList<QStringList> csvRows(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (quoted) {
            if (c == QLatin1Char('"') && at + 1 < text.size() && text[at + 1] == QLatin1Char('"'))
                field += text[++at];
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                field += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << std::exchange(field, {});
        } else if (c == QLatin1Char('\n')) {
            row << std::exchange(field, {});
            rows << std::exchange(row, {});
        } else if (c != QLatin1Char('\r')) {
            field += c;
        }
    }
    return rows;
}

// The command line's CSV of a workbook with a spreadsheet's line ends, as
// the window saves it: CRLF between the rows, a line break inside a quoted
// cell kept as it is.
QByteArray withCrlf(const QByteArray &csv)
{
    QByteArray out;
    bool quoted = false;
    for (const char c : csv) {
        if (c == '"')
            quoted = !quoted;
        if (c == '\n' && !quoted)
            out += '\r';
        out += c;
    }
    return out;
}

// A saved workbook as the reader reads it back: its cells by row number.
struct ReadBack
{
    batch::WorkbookRead read;
    std::map<std::size_t, std::vector<batch::WorkbookCell>> rows;
};

ReadBack readBack(const QString &path)
{
    ReadBack back;
    const std::string bytes = readFile(path).toStdString();
    back.read = batch::readWorkbook(bytes, {}, [&](const batch::WorkbookRow &row) {
        back.rows[row.number] = row.cells;
        return true;
    });
    return back;
}

// Answers the next file dialog as a user does who picks a file type first:
// the type box moved down `steps` times with the arrow key, then the name
// typed and Enter pressed; a dialog still up after a while is closed.
class TypeAndNameAnswer : public QObject
{
public:
    TypeAndNameAnswer(int steps, QString name)
        : m_steps(steps)
        , m_name(std::move(name))
    {
        qApp->installEventFilter(this);
    }
    ~TypeAndNameAnswer() override { qApp->removeEventFilter(this); }

    bool answered = false;
    bool stuck = false;
    // The types the dialog offered, the one it started on first.
    QStringList types;
    QString startedOn;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QFileDialog *>(watched);
        if (!dialog || event->type() != QEvent::Show || m_seen)
            return QObject::eventFilter(watched, event);
        m_seen = true;
        QTimer::singleShot(0, dialog, [this, dialog] {
            auto *typeBox = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!typeBox || !field)
                return;
            for (int item = 0; item < typeBox->count(); ++item)
                types << typeBox->itemText(item);
            startedOn = field->text();
            typeBox->setFocus();
            for (int step = 0; step < m_steps; ++step)
                QTest::keyClick(typeBox, Qt::Key_Down);
            field->setFocus();
            field->setText(m_name);
            QTest::keyClick(field, Qt::Key_Return);
            answered = true;
        });
        QTimer::singleShot(10000, dialog, [this, dialog] {
            if (dialog->isVisible()) {
                stuck = true;
                dialog->reject();
            }
        });
        return QObject::eventFilter(watched, event);
    }

private:
    int m_steps;
    QString m_name;
    bool m_seen = false;
};
#endif

QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int item = 0; item < box->count(); ++item)
        items << box->itemText(item);
    return items;
}

QString status()
{
    return window()->StatusLbl()->text();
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
    void savesWhatTheCommandLineWrites_data();
    void savesWhatTheCommandLineWrites();
    void droppedFile();
    void dateOrderIsAskedNeverGuessed();
    void listInAnotherOrderComputesNothing_data();
    void listInAnotherOrderComputesNothing();
    void orderStartsOnTheLocales_data();
    void orderStartsOnTheLocales();
    void refusedRowsByKeyboard();
    void rowWiderThanTheHeader();
    void blankRowIsNoRefusal();
    void pastedQuotesAreTheCells_data();
    void pastedQuotesAreTheCells();
    void copiesTabSeparated();
    void copyReadsBack();
    void savesBesideTheListNeverOverIt();
    void savesAPasteInTheLanguagesWay();
    void saveDialogNeverWritesOverAFile();
    void opensOtherEncodings_data();
    void opensOtherEncodings();
    void columnsChosenByHand();
#ifdef TEMPELLO_WORKBOOKS
    void opensWorkbooks_data();
    void opensWorkbooks();
    void savesAWorkbookOrCsv_data();
    void savesAWorkbookOrCsv();
    void damagedWorkbookIsRefused_data();
    void damagedWorkbookIsRefused();
    void failedSaveLeavesNothing();
#else
    void workbookSaysWhatToDo_data();
    void workbookSaysWhatToDo();
#endif
    void unreadableListSaysWhy_data();
    void unreadableListSaysWhy();
    void everyTextFitsItsBox();
    void windowResizes();

private:
    ModalCloser m_closer;
};

void tst_ClassListWnd::initTestCase()
{
    ModalCloser::failOnUnexpectedBoxes();
}

void tst_ClassListWnd::init()
{
    // Whatever the machine's locale, the window opens as in the US; each
    // test chooses the order its list needs.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    testapp::setToday(QDate(2025, 3, 7));
    QVERIFY(testapp::openCalculator());
    chooseClassList();
}

void tst_ClassListWnd::cleanup()
{
    delete window();
    testapp::discardWindows();
    QGuiApplication::clipboard()->clear();
    if (startup::languageCode() != QLatin1String("en"))
        QVERIFY(startup::useLanguage(QStringLiteral("en")));
}

// Rows copied from a spreadsheet come as tab-separated lines; Ctrl+V in the
// window shows them with their ages, and a refused row with its reason.
void tst_ClassListWnd::pastedFromASpreadsheet()
{
    paste(QStringLiteral("Name\tDOB\tTest date\r\n"
                         "Ann\t2016-02-29\t2026-12-13\r\n"
                         "Ben\t2015-02-29\t2026-01-10\r\n"));

    const gui::ClassListTable *table = window()->tableModel();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(headers(), (QStringList{"Name", "DOB", "Test date", "Years", "Months", "Days", "Total months",
                                     "Remaining days", "Exact days", "Decimal years", "Corrected years",
                                     "Corrected months", "Corrected days", "Notes", "Error"}));
    QCOMPARE(rowOf(0), (QStringList{"Ann", "2016-02-29", "2026-12-13", "10", "9", "14", "129", "14", "3940", "10.79",
                                    "", "", "", "", ""}));
    QCOMPARE(rowOf(1).constLast(), QStringLiteral("DOB day must range from 1 to 28"));
    // The rows are numbered as the spreadsheet numbers them.
    QCOMPARE(table->headerData(0, Qt::Vertical).toInt(), 2);
    QCOMPARE(table->headerData(1, Qt::Vertical).toInt(), 3);
    QVERIFY(!table->refused(0));
    QVERIFY(table->refused(1));
    QVERIFY(table->data(table->index(1, 0), Qt::BackgroundRole).isValid());
    QVERIFY(!table->data(table->index(0, 0), Qt::BackgroundRole).isValid());
    QCOMPARE(status(), QStringLiteral("2 rows; refused: 1. F8 goes to the next refused row. Columns not used: Name."));
    QVERIFY(window()->NextRefusedBtn()->isEnabled());
    // A pasted list has no file to be saved beside: Save asks where.
    QVERIFY(window()->savePath().isEmpty());
}

// Save writes what tempello-batch writes for the same file, byte for byte,
// after a byte-order mark: the hand-worked expected files of the command
// line.
void tst_ClassListWnd::savesWhatTheCommandLineWrites_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("testDate");
    QTest::addColumn<int>("refused");

    QTest::newRow("the calculator's hand-worked pairs")
        << "rule.csv" << kByteOrderMark + expectedOutput(QStringLiteral("rule.out")) << kYearFirst << "" << 0;
    QTest::newRow("day first, one date of testing")
        << "dayfirst.csv" << kByteOrderMark + expectedOutput(QStringLiteral("dayfirst.out")) << kDayFirst
        << "02.03.2026" << 0;
    // The list's own mark, semicolons and CRLF kept; a quoted line break
    // and quotes written back quoted; the blank row a row of empty cells.
    QTest::newRow("mark, semicolons, CRLF, quoted line break, blank row")
        << "semicolons.csv"
        << QByteArray("\xEF\xBB\xBFName;Date of birth;Test date;Remark;Years;Months;Days;Total months;Remaining days;"
                      "Exact days;Decimal years;Corrected years;Corrected months;Corrected days;Notes;Error\r\n"
                      "\"Smith; Ann\";2016-02-29;2026-12-13;\"said \"\"hi\"\"\r\nthen left\";10;9;14;129;14;3940;"
                      "10.79;;;;;\r\n"
                      ";;;;;;;;;;;;;;;\r\n"
                      "\xC3\x89mile;2000/8/25;2010/3/10;;9;6;15;114;15;3484;9.54;;;;;\r\n")
        << kYearFirst << "" << 0;
}

void tst_ClassListWnd::savesWhatTheCommandLineWrites()
{
    QFETCH(QString, input);
    QFETCH(QByteArray, expected);
    QFETCH(int, order);
    QFETCH(QString, testDate);
    QFETCH(int, refused);

    window()->OrderBox()->setCurrentIndex(order);
    window()->TestDateFld()->setText(testDate);
    window()->openFile(dataFile(input));
    QCOMPARE(QByteArray::fromStdString(window()->csvToSave()), expected);
    QCOMPARE(window()->tableModel()->refusedCount(), refused);
    QVERIFY(window()->SaveBtn()->isEnabled());
}

void tst_ClassListWnd::droppedFile()
{
    window()->OrderBox()->setCurrentIndex(kYearFirst);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(dataFile(QStringLiteral("rule.csv")))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window(), &drop);
    QCOMPARE(QByteArray::fromStdString(window()->csvToSave()),
             kByteOrderMark + expectedOutput(QStringLiteral("rule.out")));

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
    window()->OrderBox()->setCurrentIndex(kYearFirst);
    window()->showList("DOB,Test date\n03/04/2016,04/05/2026\n");
    QVERIFY(rowOf(0).constLast().contains(QStringLiteral("could be day-month-year or month-day-year")));

    window()->OrderBox()->setFocus();
    QTest::keyClick(window()->OrderBox(), Qt::Key_Down);
    QCOMPARE(window()->OrderBox()->currentIndex(), kDayFirst);
    // 3 April 2016 to 4 May 2026.
    QCOMPARE(rowOf(0), (QStringList{"03/04/2016", "04/05/2026", "10", "1", "1", "121", "1", "3683", "10.08", "", "", "",
                                    "", ""}));

    // 4 March 2016 to 5 April 2026: a day more, across 2016's leap day.
    QTest::keyClick(window()->OrderBox(), Qt::Key_Down);
    QCOMPARE(window()->OrderBox()->currentIndex(), kMonthFirst);
    QCOMPARE(rowOf(0).mid(2, 3), (QStringList{"10", "1", "1"}));
    QCOMPARE(rowOf(0).mid(7, 2), (QStringList{"3684", "10.09"}));
}

// A list whose dates read only in another order than the one chosen gives
// no age at all, and the status line says which order to choose, and where.
void tst_ClassListWnd::listInAnotherOrderComputesNothing_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("expected");

    QTest::newRow("German list, month first chosen")
        << kMonthFirst << "Name\tDOB\tTest date\nAnn\t29.02.2016\t01.03.2026\n"
        << "This list cannot be read: The dates of this list read as day-month-year (Date of birth \"29.02.2016\" in "
           "row 2), not in the order chosen: choose \"Day, month, year (29.02.2016)\" under Dates. No age was worked "
           "out.";
    QTest::newRow("US list, day first chosen")
        << kDayFirst << "Name\tDOB\tTest date\nAnn\t2/29/2016\t1/10/2026\n"
        << "This list cannot be read: The dates of this list read as month-day-year (Date of birth \"2/29/2016\" in "
           "row 2), not in the order chosen: choose \"Month, day, year (2/29/2016)\" under Dates. No age was worked "
           "out.";
}

void tst_ClassListWnd::listInAnotherOrderComputesNothing()
{
    QFETCH(int, order);
    QFETCH(QString, list);
    QFETCH(QString, expected);

    window()->OrderBox()->setCurrentIndex(order);
    paste(list);
    QCOMPARE(status(), expected);
    QCOMPARE(window()->tableModel()->rowCount(), 0);
    QVERIFY(!window()->SaveBtn()->isEnabled());
    QVERIFY(!window()->CopyBtn()->isEnabled());
}

// The order box starts on the order the user's locale writes dates in.
void tst_ClassListWnd::orderStartsOnTheLocales_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("expected");

    QTest::newRow("--language de") << "de"
                                   << "" << kDayFirst;
    QTest::newRow("de_DE") << ""
                           << "de_DE" << kDayFirst;
    QTest::newRow("en_GB") << ""
                           << "en_GB" << kDayFirst;
    QTest::newRow("fr_FR") << ""
                           << "fr_FR" << kDayFirst;
    QTest::newRow("es_ES") << ""
                           << "es_ES" << kDayFirst;
    QTest::newRow("en_US") << ""
                           << "en_US" << kMonthFirst;
    QTest::newRow("sv_SE") << ""
                           << "sv_SE" << kYearFirst;
}

void tst_ClassListWnd::orderStartsOnTheLocales()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(int, expected);

    if (!language.isEmpty())
        QVERIFY(startup::useLanguage(language));
    else
        QLocale::setDefault(QLocale(locale));
    reopenClassList();
    QCOMPARE(window()->OrderBox()->currentIndex(), expected);
}

// F8 goes from one refused row to the next, wrapping round, and the status
// line, which a screen reader announces, says the row (as the spreadsheet
// numbers it) and why.
void tst_ClassListWnd::refusedRowsByKeyboard()
{
    window()->OrderBox()->setCurrentIndex(kYearFirst);
    window()->openFile(dataFile(QStringLiteral("basic.csv")));
    QTableView *table = window()->Table();
    table->setFocus();
    // The table's rows, blank rows among them, and the spreadsheet's.
    const QList<std::pair<int, QString>> expected = {
        {1, QStringLiteral("Row 3: DOB day must range from 1 to 28")},
        {3, QStringLiteral("Row 5: Date of birth \"03/04/2016\" could be day-month-year or month-day-year: choose the "
                           "date order")},
        {4, QStringLiteral("Row 6: Date of birth \"abc\" is not a date such as 2016-02-29")},
        {8, QStringLiteral("Row 10: Date of birth is empty")},
        {10, QStringLiteral("Row 12: Date of testing is empty")},
        {1, QStringLiteral("Row 3: DOB day must range from 1 to 28")},
    };
    for (const auto &[row, said] : expected) {
        // A button's shortcut clicks it a moment later, as a click shows.
        QTest::keyClick(window()->focusWidget(), Qt::Key_F8);
        QTRY_COMPARE(table->currentIndex().row(), row);
        QCOMPARE(QApplication::focusWidget(), table);
        QCOMPARE(status(), said);
    }
    QCOMPARE(window()->StatusLbl()->accessibleName(), status());
    // A screen reader hears each row by its number and, when refused, why.
    const gui::ClassListTable *model = window()->tableModel();
    QCOMPARE(model->headerData(0, Qt::Vertical, Qt::AccessibleTextRole).toString(), QStringLiteral("Row 2"));
    QCOMPARE(model->headerData(1, Qt::Vertical, Qt::AccessibleTextRole).toString(),
             QStringLiteral("Row 3, refused: DOB day must range from 1 to 28"));
    QCOMPARE(model->data(model->index(0, 4), Qt::AccessibleTextRole).toString(), QStringLiteral("Years: 10"));
}

// Cells past the header's width come after the results, each figure under
// its own header; the table, Copy Results and Save agree.
void tst_ClassListWnd::rowWiderThanTheHeader()
{
    paste(QStringLiteral("Name\tDOB\tTest date\nAnn\t2016-02-29\t2026-12-13\tx\ty\n"));
    const QString note = QStringLiteral(
        "This row is 2 cells wider than the header: the extra cells follow the last column.");
    QCOMPARE(headers().size(), 17);
    QCOMPARE(headers()[3], QStringLiteral("Years"));
    QCOMPARE(headers().mid(14), (QStringList{"Error", "", ""}));
    // 29 February 2016 to 13 December 2026: 10 years, 9 months, 14 days.
    QCOMPARE(rowOf(0), (QStringList{"Ann", "2016-02-29", "2026-12-13", "10", "9", "14", "129", "14", "3940", "10.79",
                                    "", "", "", note, "", "x", "y"}));

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(window()->Table(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(!QGuiApplication::clipboard()->text().isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text().split(QLatin1Char('\n')).value(1),
             QStringLiteral("Ann\t2016-02-29\t2026-12-13\t10\t9\t14\t129\t14\t3940\t10.79\t\t\t\t%1\t\tx\ty")
                 .arg(note));
    QCOMPARE(QByteArray::fromStdString(window()->csvToSave()).split('\n').value(1),
             QStringLiteral("Ann,2016-02-29,2026-12-13,10,9,14,129,14,3940,10.79,,,,%1,,x,y\r").arg(note).toUtf8());
}

// A blank row between children is shown as one, and neither counted nor
// refused.
void tst_ClassListWnd::blankRowIsNoRefusal()
{
    paste(QStringLiteral("DOB\tTest date\n2016-02-29\t2026-12-13\n\t\n2000/8/25\t2010/3/10\n"));
    const gui::ClassListTable *table = window()->tableModel();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(rowOf(1), QStringList(14, QString()));
    QVERIFY(!table->refused(1));
    QVERIFY(!table->data(table->index(1, 0), Qt::BackgroundRole).isValid());
    QCOMPARE(table->headerData(2, Qt::Vertical).toInt(), 4);
    QCOMPARE(rowOf(2).mid(2, 3), (QStringList{"9", "6", "15"}));
    QCOMPARE(status(), QStringLiteral("2 rows, every one computed."));
    QVERIFY(!window()->NextRefusedBtn()->isEnabled());
}

// A paste's quotes are a spreadsheet's: a quote inside a cell is the cell's
// own, with tabs, commas or semicolons between the cells.
void tst_ClassListWnd::pastedQuotesAreTheCells_data()
{
    QTest::addColumn<QString>("list");

    QTest::newRow("tabs") << "Name\tDOB\tTest date\nLiam \"Bud\" O'Brien\t2016-02-29\t2026-12-13\n";
    QTest::newRow("commas") << "Name,DOB,Test date\nLiam \"Bud\" O'Brien,2016-02-29,2026-12-13\n";
    QTest::newRow("semicolons") << "Name;DOB;Test date\nLiam \"Bud\" O'Brien;2016-02-29;2026-12-13\n";
}

void tst_ClassListWnd::pastedQuotesAreTheCells()
{
    QFETCH(QString, list);
    paste(list);
    QCOMPARE(rowOf(0).mid(0, 4), (QStringList{"Liam \"Bud\" O'Brien", "2016-02-29", "2026-12-13", "10"}));
    QCOMPARE(status(), QStringLiteral("1 row, every one computed. Columns not used: Name."));
}

void tst_ClassListWnd::copiesTabSeparated()
{
    window()->OrderBox()->setCurrentIndex(kYearFirst);
    window()->openFile(dataFile(QStringLiteral("semicolons.csv")));
    QTest::keyClick(window()->Table(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(!QGuiApplication::clipboard()->text().isEmpty());
    // One line a row, header first: a quoted field as its text, its quotes
    // its own and its line break a space; the blank row as empty cells.
    QCOMPARE(QGuiApplication::clipboard()->text().split(QLatin1Char('\n')),
             (QStringList{"Name\tDate of birth\tTest date\tRemark\tYears\tMonths\tDays\tTotal months\tRemaining "
                          "days\tExact days\tDecimal years\tCorrected years\tCorrected months\tCorrected "
                          "days\tNotes\tError",
                          "Smith; Ann\t2016-02-29\t2026-12-13\tsaid \"hi\"  then left\t10\t9\t14\t129\t14\t3940\t10.79"
                          "\t\t\t\t\t",
                          QString(15, QLatin1Char('\t')),
                          QStringLiteral("\u00C9mile\t2000/8/25\t2010/3/10\t\t9\t6\t15\t114\t15\t3484\t9.54\t\t\t\t\t"),
                          ""}));
}

// What Copy Results puts on the clipboard, pasted back into the window,
// reads as the same rows: the cells as they were, quotes and all, and the
// same results again after them.
void tst_ClassListWnd::copyReadsBack()
{
    paste(QStringLiteral("Name\tDOB\tTest date\n"
                         "Liam \"Bud\" O'Brien\t2016-02-29\t2026-12-13\n"
                         "\"Kay\" Lee\t2000/8/25\t2010/3/10\n"
                         "Ben\t2015-02-29\t2026-01-10\n"));
    QCOMPARE(rowOf(1).mid(0, 6), (QStringList{"\"Kay\" Lee", "2000/8/25", "2010/3/10", "9", "6", "15"}));
    const QList<QStringList> first = {rowOf(0), rowOf(1), rowOf(2)};
    const int width = static_cast<int>(first[0].size());

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(window()->Table(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(!QGuiApplication::clipboard()->text().isEmpty());
    QTest::keyClick(window()->Table(), Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(window()->tableModel()->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(rowOf(row).mid(0, width), first[row]);
        QCOMPARE(rowOf(row).mid(width, 12), first[row].mid(3, 12));
    }
}

void tst_ClassListWnd::savesBesideTheListNeverOverIt()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString list = folder.filePath(QStringLiteral("class 4b.csv"));
    QVERIFY(QFile::copy(dataFile(QStringLiteral("rule.csv")), list));
    window()->OrderBox()->setCurrentIndex(kYearFirst);
    window()->openFile(list);

    // Save offers a name beside the list, which Enter takes.
    const QString first = folder.filePath(QStringLiteral("class 4b with ages.csv"));
    QCOMPARE(window()->savePath(), first);
    {
        FileDialogAnswer answer(window()->savePath());
        QTest::keyClick(window()->Table(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(QFile::exists(first));
        QVERIFY(!answer.stuck);
    }
    const QByteArray expected = kByteOrderMark + expectedOutput(QStringLiteral("rule.out"));
    QCOMPARE(readFile(first), expected);
    QCOMPARE(status(), QStringLiteral("Saved as %1").arg(QDir::toNativeSeparators(first)));

    // Saved again: a new name, the first file and the list untouched.
    const QString second = folder.filePath(QStringLiteral("class 4b with ages (2).csv"));
    QCOMPARE(window()->savePath(), second);
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    {
        FileDialogAnswer answer(window()->savePath());
        QTest::keyClick(window()->Table(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(QFile::exists(second));
        QVERIFY(!answer.stuck);
    }
    QCOMPARE(readFile(first), expected);
    QCOMPARE(readFile(list), readFile(dataFile(QStringLiteral("rule.csv"))));
}

// A list pasted in German is saved where the dialog says, as a German
// spreadsheet opens a CSV: semicolons between the cells, decimal commas,
// the German headers, and a cell holding a separator or a quote quoted.
void tst_ClassListWnd::savesAPasteInTheLanguagesWay()
{
    QVERIFY(startup::useLanguage(QStringLiteral("de")));
    reopenClassList();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString saved = folder.filePath(QStringLiteral("4b.csv"));

    paste(QStringLiteral("Name\tGeburtsdatum\tTestdatum\n"
                         "Smith; Ann\t15.03.2016\t15.03.2026\n"
                         "Liam \"Bud\" O'Brien\t15.03.2016\t15.03.2026\n"));
    FileDialogAnswer answer(saved);
    QTest::keyClick(window()->Table(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(QFile::exists(saved));
    QVERIFY(answer.answered);
    QVERIFY(!answer.stuck);
    // 15 March 2016 to 15 March 2026: ten whole years, 3652 days (29
    // February 2020 and 2024 among them), 10,00 years.
    QCOMPARE(readFile(saved),
             QByteArray(
                 "\xEF\xBB\xBFName;Geburtsdatum;Testdatum;Jahre;Monate;Tage;Monate insgesamt;Resttage;"
                 "Alter in Tagen;Dezimalalter;Korr. Alter (Jahre);Korr. Alter (Monate);Korr. Alter (Tage);Hinweise;"
                 "Fehler\r\n"
                 "\"Smith; Ann\";15.03.2016;15.03.2026;10;0;0;120;0;3652;10,00;;;;;\r\n"
                 "\"Liam \"\"Bud\"\" O'Brien\";15.03.2016;15.03.2026;10;0;0;120;0;3652;10,00;;;;;\r\n"));
    // The table shows the decimal as the file has it.
    QCOMPARE(rowOf(0)[9], QStringLiteral("10,00"));
}

// The dialog answered with a file that is there already: nothing is written
// over it, and the status line says so, naming it.
void tst_ClassListWnd::saveDialogNeverWritesOverAFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString existing = folder.filePath(QStringLiteral("ages.csv"));
    QVERIFY(writeFile(existing, "a file of someone's\n"));

    paste(QStringLiteral("DOB\tTest date\n2016-02-29\t2026-12-13\n"));
    FileDialogAnswer answer(existing);
    QTest::keyClick(window()->Table(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(answer.answered);
    QVERIFY(!answer.stuck);
    QTRY_VERIFY2(status().contains(QStringLiteral("cannot be written")), qPrintable(status()));
    QVERIFY2(status().startsWith(QDir::toNativeSeparators(existing)), qPrintable(status()));
    QCOMPARE(readFile(existing), QByteArray("a file of someone's\n"));
}

// A file saved by Excel as plain "CSV" (Windows-1252) or as "Unicode text"
// (UTF-16) opens as well, and the status line says once how it was read.
void tst_ClassListWnd::opensOtherEncodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("notice");

    QTest::newRow("Windows-1252") << QByteArray("Name,DOB,Test date\r\nL\xE9"
                                                "a,2016-02-29,2026-12-13\r\n")
                                  << "The list is not UTF-8 text; it is read as Windows-1252, as Excel's \"CSV\" "
                                     "writes it.";
    const QString text = QStringLiteral("Name\tDOB\tTest date\r\nL\u00E9a\t2016-02-29\t2026-12-13\r\n");
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE")
                                   + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2)
                            << "The list is UTF-16 text (\"Unicode text\"); it is read as such.";
}

void tst_ClassListWnd::opensOtherEncodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, notice);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString list = folder.filePath(QStringLiteral("list.csv"));
    QVERIFY(writeFile(list, bytes));
    window()->openFile(list);
    QCOMPARE(rowOf(0).mid(0, 4), (QStringList{QStringLiteral("L\u00E9a"), "2016-02-29", "2026-12-13", "10"}));
    QCOMPARE(status(), QStringLiteral("1 row, every one computed. %1 Columns not used: Name.").arg(notice));
}

// A column no name matches is chosen in its box, by keyboard, and the rows
// are worked out at once.
void tst_ClassListWnd::columnsChosenByHand()
{
    paste(QStringLiteral("Name\tKid born\tTest date\nAnn\t2016-02-29\t2026-12-13\n"));
    QCOMPARE(window()->tableModel()->rowCount(), 0);
    QVERIFY2(status().startsWith(QStringLiteral("This list cannot be read: No column of dates of birth")),
             qPrintable(status()));
    QVERIFY2(status().endsWith(QStringLiteral("Or choose which column is which in the boxes above the table.")),
             qPrintable(status()));
    QCOMPARE(itemsOf(window()->BirthColBox()), (QStringList{"(found by name)", "Name", "Kid born", "Test date"}));
    QCOMPARE(itemsOf(window()->GestationColBox()),
             (QStringList{"(found by name)", "(none)", "Name", "Kid born", "Test date"}));

    QTest::keyClick(window(), Qt::Key_I, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), window()->BirthColBox());
    QTest::keyClick(window()->BirthColBox(), Qt::Key_Down);
    QTest::keyClick(window()->BirthColBox(), Qt::Key_Down);
    QCOMPARE(window()->BirthColBox()->currentText(), QStringLiteral("Kid born"));
    QCOMPARE(rowOf(0).mid(0, 6), (QStringList{"Ann", "2016-02-29", "2026-12-13", "10", "9", "14"}));
    QCOMPARE(status(), QStringLiteral("1 row, every one computed. Columns not used: Name."));
}

#ifndef TEMPELLO_WORKBOOKS
// A workbook is no list to read, whatever its name: the status line says
// what to do instead.
void tst_ClassListWnd::workbookSaysWhatToDo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("xlsx") << "class.xlsx" << QByteArray("PK\x03\x04\x14\x00\x06\x00", 8);
    QTest::newRow("a zip named .csv") << "class.csv" << QByteArray("PK\x03\x04\x14\x00\x06\x00", 8);
    QTest::newRow("ods") << "class.ods" << QByteArray("DOB,Test date\n");
}

void tst_ClassListWnd::workbookSaysWhatToDo()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(name);
    QVERIFY(writeFile(path, bytes));
    window()->openFile(path);
    QCOMPARE(status(), QStringLiteral("%1 is a spreadsheet workbook: save it as CSV UTF-8 (or copy its rows and paste "
                                      "them here).")
                           .arg(QDir::toNativeSeparators(path)));
    QCOMPARE(window()->tableModel()->rowCount(), 0);
}
#else
// Workbooks of the spreadsheet corpus, opened with Ctrl+O or dropped, known
// by their bytes whatever their names, a list on the second sheet chosen in
// the Sheet box by keyboard: the rows the command line gives for the same
// sheet, and the status line says how the sheet was read.
void tst_ClassListWnd::opensWorkbooks_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<QStringList>("sheets");
    QTest::addColumn<int>("sheetSteps");
    QTest::addColumn<QString>("said");

    // The status line: the rows, the sheet read, the title rows passed
    // over, the hidden column (the notes) read.
    const QString said = QStringLiteral(
        "18 rows; refused: 2. F8 goes to the next refused row. Sheet \"%1\" was read; the workbook also has \"%2\". "
        "The header is row 3: the rows above it were passed over. Hidden columns were read like the others: E. "
        "Columns not used: %3.");
    const QString english = QStringLiteral("Name, Notes, Score, Score \u00D72");
    const QStringList classAndNotes = {"Class", "Notes"};
    QTest::newRow("xlsx, Ctrl+O") << "en-us_default.xlsx"
                                  << "class 3b.xlsx" << false << classAndNotes << 0
                                  << said.arg("Class", "Notes", english);
    QTest::newRow("xlsx named .csv") << "en-us_default.xlsx"
                                     << "class 3b.csv" << false << classAndNotes << 0
                                     << said.arg("Class", "Notes", english);
    QTest::newRow("xlsx, 1904 dates, dropped")
        << "en-us_1904.xlsx"
        << "class 3b.xlsx" << true << classAndNotes << 0 << said.arg("Class", "Notes", english);
    QTest::newRow("xlsx, second sheet chosen")
        << "en-us_4digit.xlsx"
        << "class 3b.xlsx" << false << QStringList{"Notes", "Class 3b"} << 1 << said.arg("Class 3b", "Notes", english);
    QTest::newRow("ods, dropped") << "de-de_default.ods"
                                  << "Klasse 3b.ods" << true << QStringList{"Class", "Hinweise"} << 0
                                  << said.arg("Class", "Hinweise", "Name, Bemerkungen, Punkte, Punkte \u00D72");
    const QString remarks = QStringLiteral("Remarques g\u00E9n\u00E9rales");
    QTest::newRow("ods, second sheet chosen") << "fr-fr_4digit.ods"
                                              << "classe 3b.ods" << false << QStringList{remarks, "Class 3b"} << 1
                                              << said.arg("Class 3b", remarks, "Nom, Remarques, Score, Score \u00D72");
}

void tst_ClassListWnd::opensWorkbooks()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(bool, dropped);
    QFETCH(QStringList, sheets);
    QFETCH(int, sheetSteps);
    QFETCH(QString, said);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(name);
    QVERIFY(QFile::copy(corpusFile(file), path));
    // As the command line reads them: each date in the one order it fits.
    window()->OrderBox()->setCurrentIndex(kYearFirst);
    if (dropped) {
        QVERIFY(dropFile(path));
    } else {
        FileDialogAnswer answer(path);
        QTest::keyClick(window()->Table(), Qt::Key_O, Qt::ControlModifier);
        QTRY_VERIFY(answer.answered || answer.stuck);
        QVERIFY(!answer.stuck);
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }
    QCOMPARE(itemsOf(window()->SheetBox()), sheets);
    QVERIFY(window()->SheetBox()->isEnabled());
    QCOMPARE(window()->SheetBox()->currentIndex(), 0);
    QVERIFY(window()->fromWorkbook());

    if (sheetSteps > 0) {
        // The first sheet holds no list: the status line says so, and
        // that another sheet may.
        QCOMPARE(window()->tableModel()->rowCount(), 0);
        QVERIFY2(status().endsWith(QStringLiteral("Or choose another sheet.")), qPrintable(status()));
        QTest::keyClick(window(), Qt::Key_H, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), window()->SheetBox());
        for (int step = 0; step < sheetSteps; ++step)
            QTest::keyClick(window()->SheetBox(), Qt::Key_Down);
    }
    QCOMPARE(window()->SheetBox()->accessibleName(), QStringLiteral("Sheet of the workbook"));

    // 18 children and a blank row; 31 February is refused, and with four-
    // digit years the child tested before birth too.
    QCOMPARE(window()->tableModel()->rowCount(), 19);
    // Line by line: the list's line ends are a spreadsheet's.
    const QString expectedName = QStringLiteral("expected/%1.out").arg(file);
    QCOMPARE(QString::fromUtf8(window()->csvToSave()).split(QStringLiteral("\r\n")),
             QString::fromUtf8(kByteOrderMark + withCrlf(readFile(corpusFile(expectedName))))
                 .split(QStringLiteral("\r\n")));
    QCOMPARE(status(), said);
    // Save offers a workbook beside it.
    QCOMPARE(window()->savePath(), folder.filePath(QFileInfo(name).completeBaseName() + " with ages.xlsx"));
}

// Save offers both kinds: a workbook by default for a list read from one,
// CSV for any other; the type chosen in the dialog, or the name's ending,
// decides. A workbook saved reads back with the reader: the list's cells as
// they were, the ages as numbers, the dates as dates. Nothing but the saved
// file is left in the folder.
void tst_ClassListWnd::savesAWorkbookOrCsv_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<int>("typeSteps");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");

    const QString corpus = QStringLiteral(TEMPELLO_CORPUS "/");
    const QString classList = QStringLiteral(TEMPELLO_CLASSLIST_DATA "/");
    const QStringList workbookFirst = {"Excel workbooks (*.xlsx)", "CSV files (*.csv)"};
    const QStringList csvFirst = {"CSV files (*.csv)", "Excel workbooks (*.xlsx)"};
    QTest::newRow("from a workbook, as one")
        << corpus + "en-us_default.xlsx" << corpus + "expected/en-us_default.xlsx.out" << workbookFirst << 0 << "ages"
        << "ages.xlsx";
    QTest::newRow("from a workbook, CSV chosen")
        << corpus + "de-de_default.ods" << corpus + "expected/de-de_default.ods.out" << workbookFirst << 1 << "ages"
        << "ages.csv";
    QTest::newRow("from a workbook, named .csv")
        << corpus + "en-us_default.xlsx" << corpus + "expected/en-us_default.xlsx.out" << workbookFirst << 0
        << "ages.csv"
        << "ages.csv";
    QTest::newRow("from CSV, as CSV") << classList + "rule.csv" << classList + "rule.out" << csvFirst << 0 << "ages"
                                      << "ages.csv";
    QTest::newRow("from CSV, workbook chosen")
        << classList + "rule.csv" << classList + "rule.out" << csvFirst << 1 << "ages"
        << "ages.xlsx";
    QTest::newRow("from CSV, named .xlsx")
        << classList + "rule.csv" << classList + "rule.out" << csvFirst << 0 << "ages.xlsx"
        << "ages.xlsx";
}

void tst_ClassListWnd::savesAWorkbookOrCsv()
{
    QFETCH(QString, list);
    QFETCH(QString, expected);
    QFETCH(QStringList, types);
    QFETCH(int, typeSteps);
    QFETCH(QString, typed);
    QFETCH(QString, saved);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString input = folder.filePath(QFileInfo(list).fileName());
    QVERIFY(QFile::copy(list, input));
    window()->OrderBox()->setCurrentIndex(kYearFirst);
    window()->openFile(input);
    QVERIFY2(window()->tableModel()->rowCount() > 0, qPrintable(status()));
    const QString expectedText = QString::fromUtf8(
        readFile(expected).replace("@YEAR@", QByteArray::number(testapp::fixedToday().year())));
    const QList<QStringList> expectedRows = csvRows(expectedText);

    const QString path = folder.filePath(saved);
    // The name offered: beside the list, of the kind offered first.
    const QString offered = QFileInfo(window()->savePath()).fileName();
    QCOMPARE(QFileInfo(offered).suffix(), types.first().section(QLatin1Char('.'), 1).chopped(1));
    {
        TypeAndNameAnswer answer(typeSteps, folder.filePath(typed));
        QTest::keyClick(window()->Table(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(answer.answered || answer.stuck);
        QVERIFY(!answer.stuck);
        QCOMPARE(answer.types, types);
        QCOMPARE(answer.startedOn, offered);
    }
    QTRY_VERIFY2(QFile::exists(path), qPrintable(status()));
    QCOMPARE(status(), QStringLiteral("Saved as %1").arg(QDir::toNativeSeparators(path)));
    // No temporary file left beside it.
    QStringList left = {QFileInfo(input).fileName(), saved};
    left.sort();
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), left);

    if (saved.endsWith(QLatin1String(".csv"))) {
        // A CSV keeps its line ends; a workbook's list gets a spreadsheet's.
        const QByteArray bytes = kByteOrderMark + expectedText.toUtf8();
        QCOMPARE(QString::fromUtf8(readFile(path)).split(QLatin1Char('\n')),
                 QString::fromUtf8(window()->fromWorkbook() ? withCrlf(bytes) : bytes).split(QLatin1Char('\n')));
        return;
    }
    const ReadBack back = readBack(path);
    QVERIFY2(back.read.problem.empty(), back.read.problem.c_str());
    QCOMPARE(back.read.sheetNames.size(), std::size_t(1));
    // Every row of the expected output where the workbook has one (a blank
    // row has no cells in it), header first; the results are the 12
    // columns after the list's own.
    const qsizetype width = expectedRows[0].size() - 12;
    const auto rowsWithCells = std::count_if(expectedRows.begin(), expectedRows.end(), [](const QStringList &row) {
        return std::any_of(row.begin(), row.end(), [](const QString &cell) { return !cell.isEmpty(); });
    });
    QCOMPARE(back.rows.size(), static_cast<std::size_t>(rowsWithCells));
    for (const auto &[number, cells] : back.rows) {
        const QStringList &want = expectedRows.value(static_cast<qsizetype>(number) - 1);
        QVERIFY2(!want.isEmpty(), qPrintable(QStringLiteral("row %1 past the end").arg(number)));
        for (qsizetype column = 0; column < want.size(); ++column) {
            const batch::WorkbookCell cell = column < static_cast<qsizetype>(cells.size())
                                                 ? cells[static_cast<std::size_t>(column)]
                                                 : batch::WorkbookCell{};
            const QString where = QStringLiteral("row %1, column %2").arg(number).arg(column + 1);
            const bool age = number > 1 && column >= width && column < width + 7 && !want[column].isEmpty();
            if (age) {
                // The ages and the decimal years are numbers.
                QVERIFY2(cell.kind == batch::WorkbookCell::Kind::Number, qPrintable(where));
                QCOMPARE(cell.number, want[column].toDouble());
            } else if (number > 1 && column == 1 && want[column].contains(QLatin1Char('-'))
                       && list.endsWith(QLatin1String(".xlsx"))) {
                // A workbook's dates of birth stay dates.
                QVERIFY2(cell.kind == batch::WorkbookCell::Kind::Date, qPrintable(where));
                QCOMPARE(QString::fromStdString(cell.text), want[column]);
            } else {
                QVERIFY2(QString::fromStdString(cell.text) == want[column],
                         qPrintable(where + ": " + QString::fromStdString(cell.text) + " for " + want[column]));
            }
        }
    }
}

// A workbook that cannot be read says why and gives no rows: Save has
// nothing to write, and the folder keeps the file alone.
void tst_ClassListWnd::damagedWorkbookIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");

    const QByteArray good = readFile(corpusFile(QStringLiteral("en-us_default.xlsx")));
    QTest::newRow("cut short") << good.left(good.size() / 2)
                               << "This list cannot be read: the workbook is damaged and cannot be read (";
    const QByteArray compound = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + QByteArray(504, '\0');
    QTest::newRow("old Excel") << compound
                               << "This list cannot be read: it is an old Excel workbook (.xls), which Tempello "
                                  "cannot read: open it in Excel or LibreOffice Calc and save it as .xlsx or CSV";
    QTest::newRow("password")
        << compound + QByteArray("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32)
        << "This list cannot be read: the workbook is protected by a password, which Tempello cannot open: open it "
           "in Excel or LibreOffice Calc and save it again without the password, as .xlsx or CSV";
}

void tst_ClassListWnd::damagedWorkbookIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("class.xlsx"));
    QVERIFY(writeFile(path, bytes));
    window()->openFile(dataFile(QStringLiteral("rule.csv")));
    QVERIFY(window()->SaveBtn()->isEnabled());
    QVERIFY(dropFile(path));
    QVERIFY2(status().startsWith(said), qPrintable(status()));
    QCOMPARE(window()->tableModel()->rowCount(), 0);
    QVERIFY(!window()->SaveBtn()->isEnabled());
    QVERIFY(!window()->CopyBtn()->isEnabled());

    FileDialogAnswer answer(folder.filePath(QStringLiteral("ages.xlsx")));
    QTest::keyClick(window()->Table(), Qt::Key_S, Qt::ControlModifier);
    QTest::qWait(200);
    QVERIFY(!answer.answered);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"class.xlsx"});
}

// A save that fails leaves nothing behind: not the file, not its temporary
// one; and a file that is there is never written over.
void tst_ClassListWnd::failedSaveLeavesNothing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString list = folder.filePath(QStringLiteral("class.xlsx"));
    QVERIFY(QFile::copy(corpusFile(QStringLiteral("en-us_default.xlsx")), list));
    window()->openFile(list);
    QCOMPARE(window()->tableModel()->rowCount(), 19);

    const QString nowhere = folder.filePath(QStringLiteral("no such folder/ages.xlsx"));
    QVERIFY(!window()->saveAs(nowhere, true));
    QVERIFY2(status().startsWith(QDir::toNativeSeparators(nowhere) + " cannot be written: "), qPrintable(status()));

    const QString existing = folder.filePath(QStringLiteral("ages.xlsx"));
    QVERIFY(writeFile(existing, "a file of someone's\n"));
    QVERIFY(!window()->saveAs(existing, true));
    QVERIFY2(status().contains(QStringLiteral("never overwrites")), qPrintable(status()));
    QCOMPARE(readFile(existing), QByteArray("a file of someone's\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"ages.xlsx", "class.xlsx"}));
}
#endif

void tst_ClassListWnd::unreadableListSaysWhy_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("not text") << "binary.csv"
                              << "This list cannot be read: it is not a text file";
    QTest::newRow("no column of birth dates")
        << "missingcolumn.csv"
        << "This list cannot be read: No column of dates of birth: name one \"date of birth\", \"birth\" or \"DOB\"";
    QTest::newRow("no such file") << "nosuchfile.csv"
                                  << QDir::toNativeSeparators(dataFile(QStringLiteral("nosuchfile.csv")))
                                         + " cannot be opened: ";
}

void tst_ClassListWnd::unreadableListSaysWhy()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);

    window()->openFile(dataFile(QStringLiteral("rule.csv")));
    QVERIFY(window()->SaveBtn()->isEnabled());
    window()->openFile(dataFile(input));
    QVERIFY2(status().startsWith(expected), qPrintable(status()));
    QCOMPARE(window()->tableModel()->rowCount(), 0);
    QVERIFY(!window()->SaveBtn()->isEnabled());
    QVERIFY(!window()->CopyBtn()->isEnabled());
    QVERIFY(window()->csvToSave().empty());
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
#ifdef TEMPELLO_WORKBOOKS
    // A workbook with two sheets, the longer sheet's name chosen.
    window()->openFile(corpusFile(QStringLiteral("fr-fr_default.xlsx")));
    window()->SheetBox()->setCurrentIndex(1);
    // Its longer status line laid out.
    QTRY_VERIFY2((faults = fitcheck::faults(window()), faults.removeAll(QStringLiteral("Table scrolls")),
                  faults.isEmpty()),
                 qPrintable(faults.join(QStringLiteral("; "))));
#endif
}

// The window is made larger for a wide list and smaller beside another
// window; the table takes the room, and scrolls both ways when short of it.
void tst_ClassListWnd::windowResizes()
{
    QVERIFY(window()->minimumWidth() < window()->maximumWidth());
    QVERIFY(window()->minimumHeight() < window()->maximumHeight());
    paste(QStringLiteral("Name\tDOB\tTest date\nAnn\t2016-02-29\t2026-12-13\n"));

    const QSize opened = window()->size();
    const QSize table = window()->Table()->size();
    window()->resize(opened + QSize(150, 100));
    QTRY_COMPARE(window()->Table()->size(), table + QSize(150, 100));

    window()->resize(window()->minimumSize());
    QTRY_VERIFY(window()->Table()->height() < table.height());
    QVERIFY(window()->Table()->horizontalScrollBar()->maximum() > 0);
    const QStringList faults = fitcheck::faults(window());
    QVERIFY2(faults.isEmpty() || faults == QStringList{QStringLiteral("Table scrolls")},
             qPrintable(faults.join(QStringLiteral("; "))));
}

TEMPELLO_TEST_MAIN(tst_ClassListWnd)
#include "tst_classlistwnd.moc"
