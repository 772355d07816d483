// The Age Details window through real keys and clicks: opened from the
// calculator's Tools menu, showing the calculator's last successful
// Calculate and following the next one, rounding by the rule chosen,
// copying its report, closing with Escape, and never built twice.

#include "age/agedetails.h"
#include "app/windowhub.h"
#include "menu/menu.h"
#include "support/fitcheck.h"
#include "support/modalcloser.h"
#include "support/testapp.h"
#include "support/typing.h"
#include "windows/about/aboutwnd.h"
#include "windows/agedetails/agedetailswnd.h"
#include "windows/main/controlwnd.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

using typing::type;
using typing::typeDate;

gui::ControlWnd *calculator()
{
    return gui::ControlWnd::existing();
}

gui::AgeDetailsWnd *details()
{
    return gui::AgeDetailsWnd::existing();
}

void activateCalculator()
{
    // The offscreen platform has no window manager to hand the activation
    // back when another window closes.
    calculator()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(calculator()));
}

// Types both dates into the calculator and presses Enter in the last field.
void calculate(const QString &birth, const QString &test)
{
    activateCalculator();
    gui::ControlWnd *calc = calculator();
    typeDate(test, calc->DOTyFld(), calc->DOTmFld(), calc->DOTdFld());
    typeDate(birth, calc->DOByFld(), calc->DOBmFld(), calc->DOBdFld());
    QTest::keyClick(calc->DOBdFld(), Qt::Key_Return);
}

// Chooses Tools > Age Details with its shortcut in the calculator window.
void chooseAgeDetails()
{
    activateCalculator();
    QTest::keyClick(calculator()->focusWidget(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(details());
    QVERIFY(QTest::qWaitForWindowActive(details()));
}

// The figures on show: total months and days; exact days; decimal years.
QString figures()
{
    gui::AgeDetailsWnd *w = details();
    return w->TotalMFld()->text() + QLatin1Char('/') + w->TotalDFld()->text() + QStringLiteral("; ")
           + w->ExactDFld()->text() + QStringLiteral("; ") + w->DecimalYFld()->text();
}

int detailWindows()
{
    int count = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        count += qobject_cast<gui::AgeDetailsWnd *>(top) != nullptr;
    return count;
}

const QString kLeapDayGrid = QStringLiteral("                  Year  Month    Day\n"
                                            "Date of testing   2026     12     13\n"
                                            "After borrowing   2026     11     43\n"
                                            "Date of birth     2016      2     29\n"
                                            "Age                 10      9     14");
const QString kLeapDaySteps = QStringLiteral("Day column: 13 + 30 = 43, borrowed from month 12 of the date of testing, "
                                             "which becomes 11.\n"
                                             "Month column: no borrow.");

} // namespace

class tst_AgeDetailsWnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingToShowYet();
    void shortcutLeavesTheFieldAlone();
    void followsCalculate();
    void workedGrid_data();
    void workedGrid();
    void roundingByRule_data();
    void roundingByRule();
    void copyResults();
    void commandNeverBuildsASecondWindow();
    void closesAndReopensWithTheLastAge();
    void followsANewCalculator();
    void keyboardAndNames();
    void opensBesideTheCalculator_data();
    void opensBesideTheCalculator();
    void everyTextFitsItsBox();

private:
    ModalCloser m_closer;
};

// A box that no test here expects fails the test at once, with its text.
void tst_AgeDetailsWnd::initTestCase()
{
    ModalCloser::failOnUnexpectedBoxes();
}

void tst_AgeDetailsWnd::init()
{
    testapp::setToday(QDate(2025, 3, 7));
    QVERIFY(testapp::openCalculator());
}

void tst_AgeDetailsWnd::cleanup()
{
    delete details();
    testapp::discardWindows();
    QGuiApplication::clipboard()->clear();
}

void tst_AgeDetailsWnd::nothingToShowYet()
{
    chooseAgeDetails();
    gui::AgeDetailsWnd *w = details();
    QCOMPARE(w->windowTitle(), QStringLiteral("Age Details"));
    QCOMPARE(w->GridView()->toPlainText(),
             QStringLiteral("Nothing to show yet: enter the dates in the calculator and press Calculate."));
    QVERIFY(w->Steps()->toPlainText().isEmpty());
    QCOMPARE(figures(), QStringLiteral("/; ; "));
    QVERIFY(!w->RoundedFld()->isVisible());

    // A rule chosen now still shows nothing, and nothing is copied.
    w->RoundingBox()->setFocus();
    QTest::keyClick(w->RoundingBox(), Qt::Key_Down);
    QCOMPARE(w->rounding(), age::MonthRounding::From15Days);
    QVERIFY(!w->RoundedFld()->isVisible());
    QVERIFY(!w->CopyBtn()->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(w->RoundingBox(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    // Dates typed but not calculated are not shown either.
    activateCalculator();
    gui::ControlWnd *calc = calculator();
    typeDate(QStringLiteral("2016/2/29"), calc->DOByFld(), calc->DOBmFld(), calc->DOBdFld());
    QVERIFY(w->GridView()->toPlainText().startsWith(QStringLiteral("Nothing to show yet")));
}

void tst_AgeDetailsWnd::shortcutLeavesTheFieldAlone()
{
    gui::ControlWnd *calc = calculator();
    type(calc->DOByFld(), QStringLiteral("2016"));
    calc->DOByFld()->setCursorPosition(2);
    QTest::keyClick(calc->DOByFld(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(details());
    QVERIFY(QTest::qWaitForWindowActive(details()));
    QCOMPARE(calc->DOByFld()->text(), QStringLiteral("2016"));
    QCOMPARE(calc->DOByFld()->cursorPosition(), 2);

    // The menu offers it while the calculator is the active window.
    QAction *item = ToolsAgeDetails();
    QCOMPARE(item, Menu()->entry(QStringLiteral("ToolsAgeDetails")));
    QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+D")));
    Menu()->refreshEnabling();
    QVERIFY(!item->isEnabled());
    activateCalculator();
    Menu()->refreshEnabling();
    QVERIFY(item->isEnabled());
    QVERIFY(calc->menuBar()->actions().last()->menu()->actions().contains(item));
}

void tst_AgeDetailsWnd::followsCalculate()
{
    calculate(QStringLiteral("2016/2/29"), QStringLiteral("2026/12/13"));
    QCOMPARE(calculator()->AgeYFld()->text(), QStringLiteral("10"));
    chooseAgeDetails();
    gui::AgeDetailsWnd *w = details();
    QCOMPARE(w->GridView()->toPlainText(), kLeapDayGrid);
    QCOMPARE(w->Steps()->toPlainText(), kLeapDaySteps);
    QCOMPARE(figures(), QStringLiteral("129/14; 3940; 10.79"));
    QVERIFY(!w->RoundedFld()->isVisible());
    QVERIFY(w->CopyBtn()->isEnabled());

    // Calculate again, with both borrows: the open window follows.
    calculate(QStringLiteral("2015/9/25"), QStringLiteral("2025/4/10"));
    QCOMPARE(details(), w);
    QCOMPARE(w->GridView()->toPlainText(), QStringLiteral("                  Year  Month    Day\n"
                                                          "Date of testing   2025      4     10\n"
                                                          "After borrowing   2024     15     40\n"
                                                          "Date of birth     2015      9     25\n"
                                                          "Age                  9      6     15"));
    QCOMPARE(w->Steps()->toPlainText(),
             QStringLiteral("Day column: 10 + 30 = 40, borrowed from month 4 of the date of "
                            "testing, which becomes 3.\n"
                            "Month column: 3 + 12 = 15, borrowed from year 2025 of the date of "
                            "testing, which becomes 2024."));
    QCOMPARE(figures(), QStringLiteral("114/15; 3485; 9.54"));

    // A refused Calculate leaves it as it was.
    const QString grid = w->GridView()->toPlainText();
    activateCalculator();
    gui::ControlWnd *calc = calculator();
    type(calc->DOBmFld(), QStringLiteral("13"));
    m_closer.arm();
    QTest::keyClick(calc->DOBmFld(), Qt::Key_Return);
    QVERIFY(m_closer.closed);
    QCOMPARE(m_closer.text, QStringLiteral("DOB month must range from 1 to 12"));
    QCOMPARE(w->GridView()->toPlainText(), grid);
    QCOMPARE(figures(), QStringLiteral("114/15; 3485; 9.54"));

    // No borrow at all: no borrowed row.
    calculate(QStringLiteral("2020/3/5"), QStringLiteral("2025/3/7"));
    QCOMPARE(w->GridView()->toPlainText(), QStringLiteral("                  Year  Month    Day\n"
                                                          "Date of testing   2025      3      7\n"
                                                          "Date of birth     2020      3      5\n"
                                                          "Age                  5      0      2"));
    QCOMPARE(w->Steps()->toPlainText(), QStringLiteral("Day column: no borrow.\nMonth column: no borrow."));
    QCOMPARE(figures(), QStringLiteral("60/2; 1828; 5.00"));
}

void tst_AgeDetailsWnd::workedGrid_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("steps");

    const QString head = QStringLiteral("                  Year  Month    Day\n");
    QTest::newRow("days only") << "2016/2/29"
                               << "2026/12/13" << kLeapDayGrid << kLeapDaySteps;
    // The days need no borrow but the months do: the date of testing still
    // has its row after borrowing.
    QTest::newRow("months only") << "2015/9/5"
                                 << "2025/4/10"
                                 << head
                                        + QStringLiteral("Date of testing   2025      4     10\n"
                                                         "After borrowing   2024     16     10\n"
                                                         "Date of birth     2015      9      5\n"
                                                         "Age                  9      7      5")
                                 << QStringLiteral("Day column: no borrow.\n"
                                                   "Month column: 4 + 12 = 16, borrowed from year 2025 of the date "
                                                   "of testing, which becomes 2024.");
    QTest::newRow("both") << "2015/9/25"
                          << "2025/4/10"
                          << head
                                 + QStringLiteral("Date of testing   2025      4     10\n"
                                                  "After borrowing   2024     15     40\n"
                                                  "Date of birth     2015      9     25\n"
                                                  "Age                  9      6     15")
                          << QStringLiteral("Day column: 10 + 30 = 40, borrowed from month 4 of the date of testing, "
                                            "which becomes 3.\n"
                                            "Month column: 3 + 12 = 15, borrowed from year 2025 of the date of "
                                            "testing, which becomes 2024.");
    QTest::newRow("none") << "2020/3/5"
                          << "2025/3/7"
                          << head
                                 + QStringLiteral("Date of testing   2025      3      7\n"
                                                  "Date of birth     2020      3      5\n"
                                                  "Age                  5      0      2")
                          << QStringLiteral("Day column: no borrow.\nMonth column: no borrow.");
}

void tst_AgeDetailsWnd::workedGrid()
{
    QFETCH(QString, birth);
    QFETCH(QString, test);
    QFETCH(QString, grid);
    QFETCH(QString, steps);

    calculate(birth, test);
    chooseAgeDetails();
    QCOMPARE(details()->GridView()->toPlainText(), grid);
    QCOMPARE(details()->Steps()->toPlainText(), steps);
}

void tst_AgeDetailsWnd::roundingByRule_data()
{
    // clang-format off
    QTest::addColumn<QString>("birth");
    QTest::addColumn<int>("downs"); // presses of Down in the rounding box
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("rounded"); // empty: no rounded line

    // Tested on 2025/4/10: 14, 15 and 16 days over 9 years 6 months.
    QTest::newRow("none") << "2015/9/25" << 0 << "none" << "";
    QTest::newRow("14 days, from 15") << "2015/9/26" << 1 << "to the nearest month: 15 days or more round up"
                                      << "9 years, 6 months";
    QTest::newRow("15 days, from 15") << "2015/9/25" << 1 << "to the nearest month: 15 days or more round up"
                                      << "9 years, 7 months";
    QTest::newRow("15 days, from 16") << "2015/9/25" << 2 << "to the nearest month: 16 days or more round up"
                                      << "9 years, 6 months";
    QTest::newRow("16 days, from 16") << "2015/9/24" << 2 << "to the nearest month: 16 days or more round up"
                                      << "9 years, 7 months";
    // 11 months and 16 days carry into a year.
    QTest::newRow("into the next year") << "2014/4/25" << 1 << "to the nearest month: 15 days or more round up"
                                        << "11 years, 0 months";
    // clang-format on
}

void tst_AgeDetailsWnd::roundingByRule()
{
    QFETCH(QString, birth);
    QFETCH(int, downs);
    QFETCH(QString, rule);
    QFETCH(QString, rounded);

    calculate(birth, QStringLiteral("2025/4/10"));
    chooseAgeDetails();
    gui::AgeDetailsWnd *w = details();
    const QString grid = w->GridView()->toPlainText();
    w->RoundingBox()->setFocus();
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(w->RoundingBox(), Qt::Key_Down);
    QCOMPARE(w->RoundingBox()->currentText(), rule);
    QCOMPARE(w->RoundedFld()->isVisible(), !rounded.isEmpty());
    QCOMPARE(w->RoundedCaption()->isVisible(), !rounded.isEmpty());
    QCOMPARE(w->RoundedFld()->text(), rounded);
    // Named by its rule, for a screen reader too.
    QCOMPARE(w->RoundedFld()->accessibleName(), QStringLiteral("Rounded age, ") + rule);
    // An extra line: the exact age stays.
    QCOMPARE(w->GridView()->toPlainText(), grid);
    QCOMPARE(w->Note()->text(),
             QStringLiteral("Publishers round differently: use the rule in the manual of the test being scored."));

    // The rule stays chosen when Calculate runs again.
    calculate(QStringLiteral("2015/9/25"), QStringLiteral("2025/4/10"));
    QCOMPARE(w->RoundingBox()->currentText(), rule);
}

void tst_AgeDetailsWnd::copyResults()
{
    calculate(QStringLiteral("2016/2/29"), QStringLiteral("2026/12/13"));
    chooseAgeDetails();
    gui::AgeDetailsWnd *w = details();

    // The shortcut, from anywhere in the window: the grid, the borrows and
    // every figure, one to a line.
    const QString figures = QStringLiteral("Age: 10 years, 9 months, 14 days\n"
                                           "Total months and days: 129 months, 14 days\n"
                                           "Exact days: 3940 days\n"
                                           "Decimal years: 10.79\n");
    QTest::keyClick(w->GridView(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), kLeapDayGrid + QStringLiteral("\n\n") + kLeapDaySteps
                                                           + QStringLiteral("\n\n") + figures
                                                           + QStringLiteral("Rounding: none\n"));

    // The button, with a rule chosen: the rounded age named by its rule, and
    // the note.
    w->RoundingBox()->setCurrentIndex(2);
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(w->CopyBtn(), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             kLeapDayGrid + QStringLiteral("\n\n") + kLeapDaySteps + QStringLiteral("\n\n") + figures
                 + QStringLiteral("Rounded age (to the nearest month: 16 days or more round up): 10 years, 9 months\n"
                                  "Note: Publishers round differently: use the rule in the manual of the test being "
                                  "scored.\n"));
}

void tst_AgeDetailsWnd::commandNeverBuildsASecondWindow()
{
    chooseAgeDetails();
    gui::AgeDetailsWnd *first = details();
    first->RoundingBox()->setCurrentIndex(1);

    for (int i = 0; i < 3; ++i) {
        chooseAgeDetails();
        QCOMPARE(details(), first);
        QVERIFY(first->isActiveWindow());
    }
    ToolsAgeDetails()->trigger();
    QCOMPARE(details(), first);
    QCOMPARE(AgeDetailsWnd(), first);
    QCOMPARE(detailWindows(), 1);
    // Brought to the front as it was.
    QCOMPARE(first->RoundingBox()->currentIndex(), 1);
}

void tst_AgeDetailsWnd::closesAndReopensWithTheLastAge()
{
    calculate(QStringLiteral("2016/2/29"), QStringLiteral("2026/12/13"));
    chooseAgeDetails();
    QPointer<gui::AgeDetailsWnd> w = details();
    w->RoundingBox()->setFocus();
    QTest::keyClick(w->RoundingBox(), Qt::Key_Escape);
    QTRY_VERIFY(w.isNull());
    QVERIFY(calculator()->isVisible());

    // Calculated while closed: opened again, it shows that age.
    calculate(QStringLiteral("2015/9/25"), QStringLiteral("2025/4/10"));
    chooseAgeDetails();
    QCOMPARE(figures(), QStringLiteral("114/15; 3485; 9.54"));
    QCOMPARE(details()->rounding(), age::MonthRounding::None);
    QTest::mouseClick(details()->CloseBtn(), Qt::LeftButton);
    QTRY_COMPARE(detailWindows(), 0);
}

void tst_AgeDetailsWnd::followsANewCalculator()
{
    calculate(QStringLiteral("2016/2/29"), QStringLiteral("2026/12/13"));
    chooseAgeDetails();
    QPointer<gui::AgeDetailsWnd> w = details();

    // The calculator goes; what it calculated goes with it.
    delete calculator();
    QVERIFY(w);
    QVERIFY(w->GridView()->toPlainText().startsWith(QStringLiteral("Nothing to show yet")));
    QVERIFY(!w->CopyBtn()->isEnabled());

    // A new calculator is followed as the first was.
    ControlWnd()->show();
    calculate(QStringLiteral("2015/9/25"), QStringLiteral("2025/4/10"));
    QCOMPARE(details(), w.data());
    QCOMPARE(figures(), QStringLiteral("114/15; 3485; 9.54"));
}

void tst_AgeDetailsWnd::keyboardAndNames()
{
    calculate(QStringLiteral("2016/2/29"), QStringLiteral("2026/12/13"));
    chooseAgeDetails();
    gui::AgeDetailsWnd *w = details();
    w->RoundingBox()->setCurrentIndex(1);

    // Tab goes top to bottom through everything a reader reads.
    const QList<QWidget *> order = {w->GridView(),    w->Steps(),       w->TotalMFld(),  w->TotalDFld(), w->ExactDFld(),
                                    w->DecimalYFld(), w->RoundingBox(), w->RoundedFld(), w->CopyBtn(),   w->CloseBtn()};
    w->GridView()->setFocus();
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order[i]);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), order.first());

    // The grid is read, not edited.
    QTest::keyClicks(w->GridView(), QStringLiteral("5"));
    QCOMPARE(w->GridView()->toPlainText(), kLeapDayGrid);

    // Every control the keyboard reaches, and the note, has a name of its
    // own.
    QStringList names;
    for (QWidget *control : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->focusPolicy() != Qt::NoFocus)
            QVERIFY2(order.contains(control), qPrintable(control->objectName()));
    }
    for (QWidget *control : order)
        names << control->accessibleName();
    names << w->Note()->accessibleName();
    for (const QString &name : std::as_const(names))
        QVERIFY2(!name.isEmpty() && names.count(name) == 1, qPrintable(name));

    // A screen reader announces it as a window, by its title.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(w);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Age Details"));
}

void tst_AgeDetailsWnd::opensBesideTheCalculator_data()
{
    QTest::addColumn<QString>("calculatorAt");
    QTest::newRow("calculator at the left") << "left";
    QTest::newRow("calculator at the right") << "right";
    QTest::newRow("calculator centred") << "centre";
}

// Whatever the screen and the fonts: where the two fit side by side, the
// window opens beside the calculator, level with it, on the side that has
// room, and the calculator moves only when neither side has; where they do
// not fit, the calculator stays where it is. CTest runs this on three screen
// widths.
void tst_AgeDetailsWnd::opensBesideTheCalculator()
{
    QFETCH(QString, calculatorAt);

    const QRect screen = calculator()->screen()->availableGeometry();
    const int top = screen.top() + 40;
    const int width = calculator()->frameGeometry().width();
    const int left = calculatorAt == QLatin1String("left")    ? screen.left()
                     : calculatorAt == QLatin1String("right") ? screen.right() + 1 - width
                                                              : screen.center().x() - width / 2;
    calculator()->move(left, top);
    QTRY_COMPARE(calculator()->frameGeometry().topLeft(), QPoint(left, top));
    const QRect before = calculator()->frameGeometry();

    chooseAgeDetails();
    const QRect calc = calculator()->frameGeometry();
    const QRect placed = details()->frameGeometry();
    const QString where = QStringLiteral("screen %1 wide, calculator %2,%3 %4x%5, window %6,%7 %8x%9")
                              .arg(screen.width())
                              .arg(calc.x())
                              .arg(calc.y())
                              .arg(calc.width())
                              .arg(calc.height())
                              .arg(placed.x())
                              .arg(placed.y())
                              .arg(placed.width())
                              .arg(placed.height());
    qInfo("%s", qPrintable(where));
    if (calc.width() + 8 + placed.width() > screen.width()) {
        // No room for both: where the system puts it; the calculator stays.
        QCOMPARE(calc, before);
        return;
    }
    QVERIFY2(screen.contains(placed) && screen.contains(calc), qPrintable(where));
    QVERIFY2(!placed.intersects(calc), qPrintable(where));
    const bool onTheRight = placed.left() == calc.right() + 9;
    const bool onTheLeft = placed.right() == calc.left() - 9;
    QVERIFY2(onTheRight || onTheLeft, qPrintable(where));
    QVERIFY2(placed.top() == calc.top() || placed.bottom() == screen.bottom(), qPrintable(where));
    const bool roomOnTheRight = screen.right() - before.right() - 8 >= placed.width();
    const bool roomOnTheLeft = before.left() - screen.left() - 8 >= placed.width();
    if (roomOnTheRight || roomOnTheLeft) {
        QCOMPARE(calc, before);
        QVERIFY2(onTheRight == roomOnTheRight, qPrintable(where));
    } else {
        QVERIFY2(calc.left() != before.left() && calc.top() == before.top(), qPrintable(where));
    }
}

void tst_AgeDetailsWnd::everyTextFitsItsBox()
{
    // The longest figures and grid, both borrows, and a rounded age.
    calculate(QStringLiteral("1900/12/31"), QStringLiteral("9999/11/30"));
    chooseAgeDetails();
    gui::AgeDetailsWnd *w = details();
    w->RoundingBox()->setCurrentIndex(1);
    QCOMPARE(figures(), QStringLiteral("97186/29; 2958068; 8098.75"));
    QCOMPARE(w->RoundedFld()->text(), QStringLiteral("8098 years, 11 months"));

    // No row of the grid wraps, and no text needs scrolling.
    QPlainTextEdit *grid = w->GridView();
    for (QTextBlock row = grid->document()->begin(); row.isValid(); row = row.next())
        QVERIFY2(row.layout()->lineCount() == 1, qPrintable(row.text()));
    for (QPlainTextEdit *text : {grid, w->Steps()})
        QVERIFY2(text->verticalScrollBar()->maximum() == 0, qPrintable(text->objectName()));

    // Every text whole, nothing scrolls, nothing overlaps (the font sets
    // and the small screen are tst_fontmatrix's).
    w->grab();
    const QStringList faults = fitcheck::faults(w);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

TEMPELLO_TEST_MAIN(tst_AgeDetailsWnd)
#include "tst_agedetailswnd.moc"
