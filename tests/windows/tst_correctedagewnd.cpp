// The Corrected Age window through real keys and clicks: opened from the
// calculator's Tools menu beside it and filled from it, computing with Enter,
// taking the due date or the gestational age, refusing with the focus in the
// field, showing the ages in weeks, the screening threshold and the rounding
// to whole weeks, copying its results, read by a screen reader, closing with
// Escape, and never built twice.

#include "app/windowhub.h"
#include "menu/menu.h"
#include "support/fitcheck.h"
#include "support/modalcloser.h"
#include "support/refusals.h"
#include "support/testapp.h"
#include "support/typing.h"
#include "windows/about/aboutwnd.h"
#include "windows/correctedage/correctedagewnd.h"
#include "windows/main/controlwnd.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

gui::ControlWnd *calculator()
{
    return gui::ControlWnd::existing();
}

gui::CorrectedAgeWnd *tool()
{
    return gui::CorrectedAgeWnd::existing();
}

using typing::dateIn;
using typing::type;
using typing::typeDate;

// Chooses Tools > Corrected Age with its shortcut in the calculator window.
void chooseCorrectedAge()
{
    // The offscreen platform has no window manager to hand the activation
    // back when a window closes.
    calculator()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(calculator()));
    QTest::keyClick(calculator()->focusWidget(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(tool());
    QVERIFY(QTest::qWaitForWindowActive(tool()));
}

// The figures on show: due date; weeks and days early; chronological age;
// corrected age.
QString figures()
{
    gui::CorrectedAgeWnd *w = tool();
    return dateIn(w->DueYFld(), w->DueMFld(), w->DueDFld()) + QStringLiteral("; ") + w->EarlyWFld()->text()
           + QLatin1Char('/') + w->EarlyDFld()->text() + QStringLiteral("; ")
           + dateIn(w->AgeYFld(), w->AgeMfld(), w->AgeDFld()) + QStringLiteral("; ")
           + dateIn(w->CorrYFld(), w->CorrMFld(), w->CorrDFld());
}

// The two ages in weeks: from the date of birth; from the due date.
QString weeks()
{
    return tool()->AgeWeeksFld()->text() + QStringLiteral("; ") + tool()->CorrWeeksFld()->text();
}

QString gestationIn(const gui::CorrectedAgeWnd *w)
{
    return w->GAwFld()->text() + QLatin1Char('+') + w->GAdFld()->text();
}

// What a screen reader is told of a widget.
QString accessibleText(QWidget *widget, QAccessible::Text text)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QStringLiteral("(no interface)");
}

const QString kThresholdNote = QStringLiteral(
    "Born less than 3 weeks early: some screening tools correct only for a child born 3 or more weeks early. "
    "The corrected age is shown all the same.");

int toolWindows()
{
    int count = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        count += qobject_cast<gui::CorrectedAgeWnd *>(top) != nullptr;
    return count;
}

} // namespace

class tst_CorrectedAgeWnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensFilledFromTheCalculator();
    void opensWithTodayOtherwise_data();
    void opensWithTodayOtherwise();
    void computesWithEnter_data();
    void computesWithEnter();
    void termFromTheKeyboard();
    void dueDateFillsTheGestationalAge_data();
    void dueDateFillsTheGestationalAge();
    void lastTypedIsTheSource();
    void refusalMovesTheFocus_data();
    void refusalMovesTheFocus();
    void dueDateRefused_data();
    void dueDateRefused();
    void screeningThresholdNote_data();
    void screeningThresholdNote();
    void roundingToWholeWeeks_data();
    void roundingToWholeWeeks();
    void notesAndTermForAScreenReader();
    void opensBesideTheCalculator_data();
    void opensBesideTheCalculator();
    void placedWhereThereIsRoom_data();
    void placedWhereThereIsRoom();
    void copyResults();
    void commandNeverBuildsASecondWindow();
    void escapeCloses();
    void menuItemFollowsTheCalculator();
    void keyboardAndNames();
    void everyTextFitsItsBox();

private:
    ModalCloser m_closer;
};

// A box that no test here expects fails the test at once, with its text.
void tst_CorrectedAgeWnd::initTestCase()
{
    ModalCloser::failOnUnexpectedBoxes();
}

void tst_CorrectedAgeWnd::init()
{
    testapp::setToday(QDate(2025, 3, 7));
    QVERIFY(testapp::openCalculator());
}

void tst_CorrectedAgeWnd::cleanup()
{
    delete tool();
    testapp::discardWindows();
    QGuiApplication::clipboard()->clear();
}

void tst_CorrectedAgeWnd::opensFilledFromTheCalculator()
{
    gui::ControlWnd *calc = calculator();
    typeDate(QStringLiteral("2024/01/20"), calc->DOByFld(), calc->DOBmFld(), calc->DOBdFld());
    typeDate(QStringLiteral("2025/2/28"), calc->DOTyFld(), calc->DOTmFld(), calc->DOTdFld());

    chooseCorrectedAge();
    gui::CorrectedAgeWnd *w = tool();
    QCOMPARE(dateIn(w->DOByFld(), w->DOBmFld(), w->DOBdFld()), QStringLiteral("2024/1/20"));
    QCOMPARE(dateIn(w->DOTyFld(), w->DOTmFld(), w->DOTdFld()), QStringLiteral("2025/2/28"));
    QCOMPARE(w->TermBox()->currentText(), QStringLiteral("40 weeks"));
    // With both dates in, the gestational age is next.
    QVERIFY(w->GAwFld()->hasFocus());
    // The calculator keeps what it had.
    QCOMPARE(calc->DOBmFld()->text(), QStringLiteral("01"));
}

void tst_CorrectedAgeWnd::opensWithTodayOtherwise_data()
{
    // clang-format off
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("expectedBirth");
    QTest::addColumn<QString>("expectedTest");

    QTest::newRow("nothing typed") << "//" << "2025/3/7" << "//" << "2025/3/7";
    QTest::newRow("no 29 February 2023") << "2023/2/29" << "2025/3/7" << "//" << "2025/3/7";
    QTest::newRow("birth after this year") << "2026/1/1" << "2025/3/7" << "//" << "2025/3/7";
    QTest::newRow("test month 13") << "2020/5/5" << "2024/13/1" << "2020/5/5" << "2025/3/7";
    QTest::newRow("test year left empty") << "2020/5/5" << "/6/1" << "2020/5/5" << "2025/3/7";
    QTest::newRow("another test date, no birth") << "/5/5" << "2024/12/31" << "//" << "2024/12/31";
    // Each row by itself: both are dates the calculator takes, and its own
    // Calculate would refuse their order, as this window's does.
    QTest::newRow("test before birth") << "2024/6/1" << "2024/5/1" << "2024/6/1" << "2024/5/1";
    // clang-format on
}

void tst_CorrectedAgeWnd::opensWithTodayOtherwise()
{
    QFETCH(QString, birth);
    QFETCH(QString, test);
    QFETCH(QString, expectedBirth);
    QFETCH(QString, expectedTest);

    gui::ControlWnd *calc = calculator();
    typeDate(birth, calc->DOByFld(), calc->DOBmFld(), calc->DOBdFld());
    typeDate(test, calc->DOTyFld(), calc->DOTmFld(), calc->DOTdFld());

    chooseCorrectedAge();
    gui::CorrectedAgeWnd *w = tool();
    QCOMPARE(dateIn(w->DOByFld(), w->DOBmFld(), w->DOBdFld()), expectedBirth);
    QCOMPARE(dateIn(w->DOTyFld(), w->DOTmFld(), w->DOTdFld()), expectedTest);
    QCOMPARE(w->DOByFld()->hasFocus(), expectedBirth == QLatin1String("//"));
}

void tst_CorrectedAgeWnd::computesWithEnter_data()
{
    // clang-format off
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("weeks");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("figures");
    QTest::addColumn<QString>("inWeeks");
    QTest::addColumn<QString>("notes");

    // 280 - 240 = 40 days from 20 January 2024: 29 February. From birth: 366
    // days to 20 January 2025, then 11 + 28: 405 = 57 * 7 + 6. From the due
    // date: a year without a 29 February, 365 = 52 * 7 + 1.
    QTest::newRow("due on 29 February") << "2024/1/20" << "2025/2/28" << "34" << "2" << "2024/2/29; 5/5; 1/1/8; 0/11/29"
                                        << "57 weeks, 6 days; 52 weeks, 1 day" << "";
    // Due 2 March 2024: 365 days to 2 March 2025, less 2: 363 = 51 * 7 + 6.
    QTest::newRow("days left empty") << "2024/1/20" << "2025/2/28" << "34" << "" << "2024/3/2; 6/0; 1/1/8; 0/11/26"
                                     << "57 weeks, 6 days; 51 weeks, 6 days" << "";
    // The growth-chart example: born 19 March 2001 at 30 weeks, due 70 days
    // later on 28 May (12 + 30 + 28), seen 11 June: 12 + 30 + 31 + 11 = 84
    // days, 12 weeks, and 3 + 11 = 14 days, 2 weeks, where the test rule
    // reads 2 months 22 days and 13 days across the month ends.
    QTest::newRow("growth-chart example") << "2001/3/19" << "2001/6/11" << "30" << "0"
                                          << "2001/5/28; 10/0; 0/2/22; 0/0/13" << "12 weeks, 0 days; 2 weeks, 0 days"
                                          << "";
    // 10 May 2024 to 10 March 2025 is 304 days, less 3: 301 = 43 * 7.
    QTest::newRow("at term") << "2024/5/10" << "2025/3/7" << "40" << "0" << "2024/5/10; 0/0; 0/9/27; 0/9/27"
                             << "43 weeks, 0 days; 43 weeks, 0 days"
                             << "Born at or after term: no correction, the corrected age equals the chronological "
                                "age.";
    // 21 + 29 + 1 = 51 days; no corrected age in weeks either.
    QTest::newRow("not yet due") << "2024/1/10" << "2024/3/1" << "28" << "0" << "2024/4/3; 12/0; 0/1/21; //"
                                 << "7 weeks, 2 days; "
                                 << "Not yet due: the date of testing is before the due date, so there is no "
                                    "corrected age.";
    // Two years with a 29 February: 731 = 104 * 7 + 3; due 56 days later
    // (15 + 31 + 10): 675 = 96 * 7 + 3.
    QTest::newRow("two years") << "2022/6/15" << "2024/6/15" << "32" << "0" << "2022/8/10; 8/0; 2/0/0; 1/10/5"
                               << "104 weeks, 3 days; 96 weeks, 3 days"
                               << "Chronological age of 24 months or more: most tests no longer correct at this "
                                  "age.";
    QTest::newRow("a day short of two years") << "2022/6/15" << "2024/6/14" << "32" << "0"
                                              << "2022/8/10; 8/0; 1/11/29; 1/10/4"
                                              << "104 weeks, 2 days; 96 weeks, 2 days" << "";
    // clang-format on
}

void tst_CorrectedAgeWnd::computesWithEnter()
{
    QFETCH(QString, birth);
    QFETCH(QString, test);
    QFETCH(QString, weeks);
    QFETCH(QString, days);
    QFETCH(QString, figures);
    QFETCH(QString, inWeeks);
    QFETCH(QString, notes);

    chooseCorrectedAge();
    gui::CorrectedAgeWnd *w = tool();
    typeDate(test, w->DOTyFld(), w->DOTmFld(), w->DOTdFld());
    typeDate(birth, w->DOByFld(), w->DOBmFld(), w->DOBdFld());
    type(w->GAwFld(), weeks);
    type(w->GAdFld(), days);

    QSignalSpy clicked(w->CalcBtn(), &QPushButton::clicked);
    QTest::keyClick(w->GAdFld(), Qt::Key_Return);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(::figures(), figures);
    QCOMPARE(::weeks(), inWeeks);
    QCOMPARE(w->Notes()->text(), notes);
    QVERIFY(w->GAdFld()->hasFocus());
}

void tst_CorrectedAgeWnd::termFromTheKeyboard()
{
    chooseCorrectedAge();
    gui::CorrectedAgeWnd *w = tool();
    typeDate(QStringLiteral("2024/8/1"), w->DOTyFld(), w->DOTmFld(), w->DOTdFld());
    typeDate(QStringLiteral("2024/5/10"), w->DOByFld(), w->DOBmFld(), w->DOBdFld());
    type(w->GAwFld(), QStringLiteral("36"));
    type(w->GAdFld(), QStringLiteral("0"));

    // Tab from the days to the term; Down picks the next term, Enter computes.
    QTest::keyClick(w->GAdFld(), Qt::Key_Tab);
    QVERIFY(w->TermBox()->hasFocus());
    // 41 weeks, the French due date's term, is above the usual 40.
    QTest::keyClick(w->TermBox(), Qt::Key_Up);
    QCOMPARE(w->term(), age::Term::Weeks41);
    QCOMPARE(w->TermBox()->currentText(), QStringLiteral("41 weeks"));
    QTest::keyClick(w->TermBox(), Qt::Key_Down);
    QTest::keyClick(w->TermBox(), Qt::Key_Down);
    QCOMPARE(w->term(), age::Term::Weeks39);
    QTest::keyClick(w->TermBox(), Qt::Key_Down);
    QCOMPARE(w->term(), age::Term::Weeks38);
    QTest::keyClick(w->TermBox(), Qt::Key_Return);
    // 266 - 252 = 14 days: 24 May.
    QCOMPARE(::figures(), QStringLiteral("2024/5/24; 2/0; 0/2/21; 0/2/7"));
}

void tst_CorrectedAgeWnd::dueDateFillsTheGestationalAge_data()
{
    // clang-format off
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("gestation");
    QTest::addColumn<QString>("figures");
    QTest::addColumn<QString>("inWeeks");

    // 20 January to 5 February: 11 + 5 = 16 days short of term, 264 = 37+5.
    QTest::newRow("across a month end") << "2024/1/20" << "2025/2/28" << "2024/2/5" << "37+5"
                                        << "2024/2/5; 2/2; 1/1/8; 1/0/23" << "57 weeks, 6 days; 55 weeks, 4 days";
    // 15 November to 20 January: 15 + 31 + 20 = 66 days, 214 = 30+4.
    QTest::newRow("across a year end") << "2023/11/15" << "2024/12/2" << "2024/1/20" << "30+4"
                                       << "2024/1/20; 9/3; 1/0/17; 0/10/12" << "54 weeks, 5 days; 45 weeks, 2 days";
    QTest::newRow("growth-chart example") << "2001/3/19" << "2001/6/11" << "2001/5/28" << "30+0"
                                          << "2001/5/28; 10/0; 0/2/22; 0/0/13" << "12 weeks, 0 days; 2 weeks, 0 days";
    // The ends of the range: 34 days before birth is 44+6; 140 days after,
    // 20+0 (21 + 30 + 31 + 31 + 27).
    QTest::newRow("earliest due date") << "2024/5/10" << "2024/8/1" << "2024/4/6" << "44+6"
                                       << "2024/4/6; 0/0; 0/2/21; 0/2/21" << "11 weeks, 6 days; 11 weeks, 6 days";
    QTest::newRow("latest due date") << "2024/5/10" << "2024/10/1" << "2024/9/27" << "20+0"
                                     << "2024/9/27; 20/0; 0/4/21; 0/0/4" << "20 weeks, 4 days; 0 weeks, 4 days";
    // clang-format on
}

void tst_CorrectedAgeWnd::dueDateFillsTheGestationalAge()
{
    QFETCH(QString, birth);
    QFETCH(QString, test);
    QFETCH(QString, due);
    QFETCH(QString, gestation);
    QFETCH(QString, figures);
    QFETCH(QString, inWeeks);

    chooseCorrectedAge();
    gui::CorrectedAgeWnd *w = tool();
    typeDate(test, w->DOTyFld(), w->DOTmFld(), w->DOTdFld());
    typeDate(birth, w->DOByFld(), w->DOBmFld(), w->DOBdFld());
    typeDate(due, w->DueYFld(), w->DueMFld(), w->DueDFld());
    QTest::keyClick(w->DueDFld(), Qt::Key_Return);

    QCOMPARE(gestationIn(w), gestation);
    QCOMPARE(::figures(), figures);
    QCOMPARE(::weeks(), inWeeks);
    QVERIFY(w->DueDFld()->hasFocus());
}

void tst_CorrectedAgeWnd::lastTypedIsTheSource()
{
    chooseCorrectedAge();
    gui::CorrectedAgeWnd *w = tool();
    typeDate(QStringLiteral("2025/2/28"), w->DOTyFld(), w->DOTmFld(), w->DOTdFld());
    typeDate(QStringLiteral("2024/1/20"), w->DOByFld(), w->DOBmFld(), w->DOBdFld());

    // The gestational age typed: Calculate fills in the due date.
    type(w->GAwFld(), QStringLiteral("34"));
    type(w->GAdFld(), QStringLiteral("2"));
    QTest::keyClick(w->GAdFld(), Qt::Key_Return);
    QCOMPARE(figures(), QStringLiteral("2024/2/29; 5/5; 1/1/8; 0/11/29"));

    // Typing in the due date empties the gestational age, which Calculate
    // fills in from it.
    type(w->DueDFld(), QStringLiteral("5"));
    QCOMPARE(gestationIn(w), QStringLiteral("+"));
    QTest::keyClick(w->DueDFld(), Qt::Key_Return);
    QCOMPARE(gestationIn(w), QStringLiteral("37+5"));

    // The due date stays the source through other changes: with a term of
    // 38 weeks, 5 February is 16 days short of it, 250 days = 35+5.
    w->TermBox()->setFocus();
    QTest::keyClick(w->TermBox(), Qt::Key_Down);
    QTest::keyClick(w->TermBox(), Qt::Key_Down);
    QTest::keyClick(w->TermBox(), Qt::Key_Return);
    QCOMPARE(gestationIn(w), QStringLiteral("35+5"));
    QCOMPARE(dateIn(w->DueYFld(), w->DueMFld(), w->DueDFld()), QStringLiteral("2024/2/5"));

    // And back: typing in the gestational age empties the due date.
    type(w->GAwFld(), QStringLiteral("36"));
    QCOMPARE(dateIn(w->DueYFld(), w->DueMFld(), w->DueDFld()), QStringLiteral("//"));
    QCOMPARE(gestationIn(w), QStringLiteral("36+5"));
    QTest::keyClick(w->GAwFld(), Qt::Key_Return);
    // 266 - 257 = 9 days: 29 January.
    QCOMPARE(dateIn(w->DueYFld(), w->DueMFld(), w->DueDFld()), QStringLiteral("2024/1/29"));
}

void tst_CorrectedAgeWnd::refusalMovesTheFocus_data()
{
    // clang-format off
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("weeks");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    QTest::newRow("19 weeks") << "2024/5/5" << "2025/3/7" << "19" << "0"
                              << "Gestational age weeks must range from 20 to 44" << "GAwFld";
    QTest::newRow("45 weeks") << "2024/5/5" << "2025/3/7" << "45" << "0"
                              << "Gestational age weeks must range from 20 to 44" << "GAwFld";
    QTest::newRow("weeks left empty") << "2024/5/5" << "2025/3/7" << "" << "3"
                                      << "Gestational age weeks must range from 20 to 44" << "GAwFld";
    QTest::newRow("7 days") << "2024/5/5" << "2025/3/7" << "32" << "7" << "Gestational age days must range from 0 to 6"
                            << "GAdFld";
    QTest::newRow("birth month 13") << "2024/13/5" << "2025/3/7" << "32" << "0" << "DOB month must range from 1 to 12"
                                    << "DOBmFld";
    QTest::newRow("birth year empty") << "/5/5" << "2025/3/7" << "32" << "0"
                                      << "DOB year must range from 1900 to 2025" << "DOByFld";
    QTest::newRow("31 April") << "2024/5/5" << "2025/4/31" << "32" << "0" << "Test day must range from 1 to 30"
                              << "DOTdFld";
    QTest::newRow("test before birth") << "2024/5/5" << "2024/5/4" << "99" << "9"
                                       << "Date of Test must be later than Date of Birth" << "DOTyFld";
    // clang-format on
}

void tst_CorrectedAgeWnd::refusalMovesTheFocus()
{
    QFETCH(QString, birth);
    QFETCH(QString, test);
    QFETCH(QString, weeks);
    QFETCH(QString, days);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    chooseCorrectedAge();
    gui::CorrectedAgeWnd *w = tool();
    // A first good run leaves results that a refusal must not touch.
    typeDate(QStringLiteral("2025/2/28"), w->DOTyFld(), w->DOTmFld(), w->DOTdFld());
    typeDate(QStringLiteral("2024/1/20"), w->DOByFld(), w->DOBmFld(), w->DOBdFld());
    type(w->GAwFld(), QStringLiteral("34"));
    type(w->GAdFld(), QStringLiteral("2"));
    QTest::mouseClick(w->CalcBtn(), Qt::LeftButton);
    const QString before = figures();
    QCOMPARE(before, QStringLiteral("2024/2/29; 5/5; 1/1/8; 0/11/29"));

    typeDate(test, w->DOTyFld(), w->DOTmFld(), w->DOTdFld());
    typeDate(birth, w->DOByFld(), w->DOBmFld(), w->DOBdFld());
    type(w->GAwFld(), weeks);
    type(w->GAdFld(), days);
    w->CalcBtn()->setFocus();

    RefusalRecorder refusals;
    QTest::keyClick(w->CalcBtn(), Qt::Key_Return);
    QCOMPARE(refusals.takeTexts(), QStringList{message});
    QVERIFY(w->focusWidget());
    QCOMPARE(w->focusWidget()->objectName(), focus);
    // Typing replaces the refused entry.
    auto *refused = static_cast<QLineEdit *>(w->focusWidget());
    QCOMPARE(refused->selectedText(), refused->text());
    // The results stay; the due date, emptied when the gestational age was
    // typed, stays empty.
    QCOMPARE(figures(), QStringLiteral("//") + before.mid(before.indexOf(QLatin1Char(';'))));
}

void tst_CorrectedAgeWnd::dueDateRefused_data()
{
    // clang-format off
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // Born 10 May 2024: 44+6 gives 6 April, 20+0 gives 27 September.
    QTest::newRow("45+0") << "2024/5/10" << "2024/4/5" << "Due date must range from 2024/4/6 to 2024/9/27"
                          << "DueYFld";
    QTest::newRow("19+6") << "2024/5/10" << "2024/9/28" << "Due date must range from 2024/4/6 to 2024/9/27"
                          << "DueYFld";
    QTest::newRow("a year late") << "2024/5/10" << "2025/6/1" << "Due date must range from 2024/4/6 to 2024/9/27"
                                 << "DueYFld";
    QTest::newRow("year left empty") << "2024/5/10" << "/6/1" << "Due date must range from 2024/4/6 to 2024/9/27"
                                     << "DueYFld";
    QTest::newRow("month 13") << "2024/5/10" << "2024/13/1" << "Due date month must range from 1 to 12" << "DueMFld";
    QTest::newRow("31 June") << "2024/5/10" << "2024/6/31" << "Due date day must range from 1 to 30" << "DueDFld";
    // The dates come first, as with a gestational age.
    QTest::newRow("birth month 13") << "2024/13/10" << "2024/6/31" << "DOB month must range from 1 to 12"
                                    << "DOBmFld";
    // clang-format on
}

void tst_CorrectedAgeWnd::dueDateRefused()
{
    QFETCH(QString, birth);
    QFETCH(QString, due);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    chooseCorrectedAge();
    gui::CorrectedAgeWnd *w = tool();
    typeDate(QStringLiteral("2025/2/28"), w->DOTyFld(), w->DOTmFld(), w->DOTdFld());
    typeDate(birth, w->DOByFld(), w->DOBmFld(), w->DOBdFld());
    typeDate(due, w->DueYFld(), w->DueMFld(), w->DueDFld());

    m_closer.arm();
    QTest::keyClick(w->DueDFld(), Qt::Key_Return);
    QVERIFY(m_closer.closed);
    QCOMPARE(m_closer.text, message);
    QVERIFY(w->focusWidget());
    QCOMPARE(w->focusWidget()->objectName(), focus);
    // Nothing was filled in or computed.
    QCOMPARE(gestationIn(w), QStringLiteral("+"));
    QVERIFY(w->AgeYFld()->text().isEmpty());
}

void tst_CorrectedAgeWnd::screeningThresholdNote_data()
{
    // clang-format off
    QTest::addColumn<QString>("gestation");
    QTest::addColumn<QString>("early");
    QTest::addColumn<QString>("corrected");
    QTest::addColumn<bool>("noted");

    // Born 10 May 2024, seen 1 August 2024 (2 months 21 days).
    QTest::newRow("1 day early") << "39+6" << "0/1" << "0/2/20" << true;
    QTest::newRow("20 days early") << "37+1" << "2/6" << "0/2/1" << true;
    QTest::newRow("21 days early") << "37+0" << "3/0" << "0/2/0" << false;
    QTest::newRow("at term") << "40+0" << "0/0" << "0/2/21" << false;
    // clang-format on
}

void tst_CorrectedAgeWnd::screeningThresholdNote()
{
    QFETCH(QString, gestation);
    QFETCH(QString, early);
    QFETCH(QString, corrected);
    QFETCH(bool, noted);

    chooseCorrectedAge();
    gui::CorrectedAgeWnd *w = tool();
    typeDate(QStringLiteral("2024/8/1"), w->DOTyFld(), w->DOTmFld(), w->DOTdFld());
    typeDate(QStringLiteral("2024/5/10"), w->DOByFld(), w->DOBmFld(), w->DOBdFld());
    type(w->GAwFld(), gestation.section(QLatin1Char('+'), 0, 0));
    type(w->GAdFld(), gestation.section(QLatin1Char('+'), 1, 1));
    QTest::keyClick(w->GAdFld(), Qt::Key_Return);

    QCOMPARE(w->EarlyWFld()->text() + QLatin1Char('/') + w->EarlyDFld()->text(), early);
    // The corrected age is shown all the same.
    QCOMPARE(dateIn(w->CorrYFld(), w->CorrMFld(), w->CorrDFld()), corrected);
    QCOMPARE(w->Notes()->text().contains(kThresholdNote), noted);
    if (noted)
        QCOMPARE(accessibleText(w->Notes(), QAccessible::Name), kThresholdNote);
}

void tst_CorrectedAgeWnd::roundingToWholeWeeks_data()
{
    // clang-format off
    QTest::addColumn<QString>("gestation");
    QTest::addColumn<bool>("rounded");
    QTest::addColumn<QString>("figures");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("copied");

    // Born 10 May 2024, seen 31 July 2024. The due date entry keeps the due
    // date of the gestational age as typed, and so does the copy; the
    // correction counts from the rounded one, which both give in words.
    // 36+3 is 25 days short: due 4 June.
    QTest::newRow("3 days, exact") << "36+3" << false << "2024/6/4; 3/4; 0/2/21; 0/1/27" << ""
                                   << "Rounded to whole weeks: no\nTerm: 40 weeks\nDue date: 2024/6/4\n"
                                      "Born early by: 3 weeks, 4 days\n";
    // Down to 36+0: 28 days, due 7 June; 31 - 7 = 24.
    QTest::newRow("3 days, rounded") << "36+3" << true << "2024/6/4; 4/0; 0/2/21; 0/1/24"
                                     << "Rounded to whole weeks: yes, gestational age taken as 36 weeks (4 days or "
                                        "more round up, 3 or fewer round down); corrected for 4 weeks, counted from "
                                        "the due date 2024/6/7."
                                     << "Rounded to whole weeks: yes, gestational age taken as 36 weeks (4 days or "
                                        "more round up, 3 or fewer round down); corrected for 4 weeks\nTerm: 40 weeks\nDue date: 2024/6/4\n"
                                        "Due date counted from (rounded to whole weeks): 2024/6/7\n"
                                        "Born early by: 4 weeks, 0 days\n";
    // 36+4 is 24 days short: due 3 June.
    QTest::newRow("4 days, exact") << "36+4" << false << "2024/6/3; 3/3; 0/2/21; 0/1/28" << ""
                                   << "Rounded to whole weeks: no\nTerm: 40 weeks\nDue date: 2024/6/3\n"
                                      "Born early by: 3 weeks, 3 days\n";
    // Up to 37+0: 21 days, due 31 May; 31 - 31 = 0, 7 - 5 = 2.
    QTest::newRow("4 days, rounded") << "36+4" << true << "2024/6/3; 3/0; 0/2/21; 0/2/0"
                                     << "Rounded to whole weeks: yes, gestational age taken as 37 weeks (4 days or "
                                        "more round up, 3 or fewer round down); corrected for 3 weeks, counted from "
                                        "the due date 2024/5/31."
                                     << "Rounded to whole weeks: yes, gestational age taken as 37 weeks (4 days or "
                                        "more round up, 3 or fewer round down); corrected for 3 weeks\nTerm: 40 weeks\nDue date: 2024/6/3\n"
                                        "Due date counted from (rounded to whole weeks): 2024/5/31\n"
                                        "Born early by: 3 weeks, 0 days\n";
    // clang-format on
}

void tst_CorrectedAgeWnd::roundingToWholeWeeks()
{
    QFETCH(QString, gestation);
    QFETCH(bool, rounded);
    QFETCH(QString, figures);
    QFETCH(QString, notes);
    QFETCH(QString, copied);

    chooseCorrectedAge();
    gui::CorrectedAgeWnd *w = tool();
    QCOMPARE(accessibleText(w->RoundBox(), QAccessible::Name),
             QStringLiteral("Round the gestational age to whole weeks (4 days or more up, 3 or fewer down)"));
    QVERIFY(!w->RoundBox()->isChecked());
    typeDate(QStringLiteral("2024/7/31"), w->DOTyFld(), w->DOTmFld(), w->DOTdFld());
    typeDate(QStringLiteral("2024/5/10"), w->DOByFld(), w->DOBmFld(), w->DOBdFld());
    type(w->GAwFld(), gestation.section(QLatin1Char('+'), 0, 0));
    type(w->GAdFld(), gestation.section(QLatin1Char('+'), 1, 1));
    if (rounded) {
        QTest::keyClick(w->GAdFld(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->RoundBox());
        QTest::keyClick(w->RoundBox(), Qt::Key_Space);
        QVERIFY(w->RoundBox()->isChecked());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(::figures(), figures);
    QCOMPARE(w->Notes()->text(), notes);
    QCOMPARE(gestationIn(w), gestation);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(!QGuiApplication::clipboard()->text().isEmpty());
    const QString text = QGuiApplication::clipboard()->text();
    QVERIFY2(text.contains(
                 QStringLiteral("\nGestational age at birth: %1 weeks, %2 days\n")
                     .arg(gestation.section(QLatin1Char('+'), 0, 0), gestation.section(QLatin1Char('+'), 1, 1))
                 + copied),
             qPrintable(text));
}

void tst_CorrectedAgeWnd::notesAndTermForAScreenReader()
{
    chooseCorrectedAge();
    gui::CorrectedAgeWnd *w = tool();
    QLabel *notes = w->Notes();
    QCOMPARE(accessibleText(notes, QAccessible::Name), QStringLiteral("No notes"));
    QCOMPARE(accessibleText(notes, QAccessible::Description), QStringLiteral("Notes on the results"));

    // Two notes are read as they are shown, one after the other.
    typeDate(QStringLiteral("2024/6/15"), w->DOTyFld(), w->DOTmFld(), w->DOTdFld());
    typeDate(QStringLiteral("2022/6/15"), w->DOByFld(), w->DOBmFld(), w->DOBdFld());
    type(w->GAwFld(), QStringLiteral("41"));
    type(w->GAdFld(), QStringLiteral("0"));
    QTest::keyClick(w->GAdFld(), Qt::Key_Return);
    const QString both = QStringLiteral(
        "Born at or after term: no correction, the corrected age equals the chronological age. Chronological age "
        "of 24 months or more: most tests no longer correct at this age.");
    QCOMPARE(notes->text(), QString(both).replace(QStringLiteral(". C"), QStringLiteral(".\nC")));
    QCOMPARE(accessibleText(notes, QAccessible::Name), both);

    // None left: the name says so rather than nothing.
    type(w->DOTyFld(), QStringLiteral("2023"));
    type(w->GAwFld(), QStringLiteral("30"));
    QTest::keyClick(w->GAwFld(), Qt::Key_Return);
    QVERIFY(notes->text().isEmpty());
    QCOMPARE(accessibleText(notes, QAccessible::Name), QStringLiteral("No notes"));

    // The term box: labelled by its caption, described, and its value read.
    QComboBox *term = w->TermBox();
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(term);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("40 weeks"));
    QCOMPARE(face->text(QAccessible::Description), QStringLiteral("The term that the correction counts to"));
#ifndef Q_OS_UNIX
    // On Linux a combo box is named by the item it shows, and by its label.
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Term"));
#endif
    QCOMPARE(w->TermCaption()->buddy(), term);
    const auto labels = face->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), w->TermCaption());
    QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Term"));
}

void tst_CorrectedAgeWnd::opensBesideTheCalculator_data()
{
    QTest::addColumn<bool>("calculatorOnTheLeft");
    QTest::newRow("calculator on the left") << true;
    QTest::newRow("calculator on the right") << false;
}

void tst_CorrectedAgeWnd::opensBesideTheCalculator()
{
    QFETCH(bool, calculatorOnTheLeft);

    gui::ControlWnd *calc = calculator();
    const QRect screen = calc->screen()->availableGeometry();
    const int needed = calc->frameGeometry().width() * 2 + 20;
    if (screen.width() < needed)
        QSKIP("The screen has no room for two windows side by side");
    calc->move(calculatorOnTheLeft ? screen.left() + 5 : screen.right() - calc->frameGeometry().width() - 5,
               screen.top() + 40);
    QTRY_COMPARE(calc->frameGeometry().top(), screen.top() + 40);

    chooseCorrectedAge();
    const QRect placed = tool()->frameGeometry();
    const QRect anchor = calc->frameGeometry();
    QVERIFY2(
        !placed.intersects(anchor),
        qPrintable(
            QStringLiteral("%1,%2 %3x%4").arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())));
    QVERIFY(screen.contains(placed));
    if (calculatorOnTheLeft)
        QVERIFY(placed.left() > anchor.right());
    else
        QVERIFY(placed.right() < anchor.left());
    QCOMPARE(placed.top(), anchor.top());
}

void tst_CorrectedAgeWnd::placedWhereThereIsRoom_data()
{
    // Plain windows on whatever screen the test has: an anchor of a given
    // share of its width at its left or right, and a window of 200 by 150.
    QTest::addColumn<double>("anchorShare");
    QTest::addColumn<bool>("anchorOnTheLeft");
    QTest::addColumn<QString>("side");

    QTest::newRow("room on the right") << 0.4 << true << "right";
    QTest::newRow("room on the left") << 0.4 << false << "left";
    QTest::newRow("room on neither side") << 0.9 << true << "unmoved";
}

void tst_CorrectedAgeWnd::placedWhereThereIsRoom()
{
    QFETCH(double, anchorShare);
    QFETCH(bool, anchorOnTheLeft);
    QFETCH(QString, side);

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget anchor;
    anchor.setFixedSize(int(screen.width() * anchorShare), 100);
    anchor.move(anchorOnTheLeft ? screen.left() : screen.right() + 1 - anchor.width(), screen.bottom() - 120);
    anchor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&anchor));
    QWidget window;
    window.setFixedSize(200, 150);
    const QPoint unmoved(screen.left() + 3, screen.top() + 3);
    window.move(unmoved);

    placeBeside(&window, &anchor);
    const QRect frame = anchor.frameGeometry();
    if (side == QLatin1String("unmoved")) {
        QCOMPARE(window.pos(), unmoved);
        return;
    }
    if (side == QLatin1String("right"))
        QVERIFY(window.x() > frame.right());
    else
        QVERIFY(window.x() + window.width() < frame.left());
    // Level with the anchor as far as the screen allows: its bottom.
    QVERIFY(window.y() < frame.top());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(screen.contains(window.frameGeometry()));
    QVERIFY(!window.frameGeometry().intersects(frame));
}

void tst_CorrectedAgeWnd::copyResults()
{
    chooseCorrectedAge();
    gui::CorrectedAgeWnd *w = tool();
    typeDate(QStringLiteral("2024/12/2"), w->DOTyFld(), w->DOTmFld(), w->DOTdFld());
    typeDate(QStringLiteral("2023/11/15"), w->DOByFld(), w->DOBmFld(), w->DOBdFld());
    type(w->GAwFld(), QStringLiteral("30"));
    type(w->GAdFld(), QStringLiteral("4"));

    // The shortcut computes the figures of the entries as they stand, shows
    // them and copies them, without pressing Calculate first. It presses the
    // button visibly, which lets go a moment later.
    QTest::keyClick(w->GAdFld(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Date of birth: 2023/11/15\n"
                                                                      "Date of testing: 2024/12/2\n"
                                                                      "Gestational age at birth: 30 weeks, 4 days\n"
                                                                      "Rounded to whole weeks: no\n"
                                                                      "Term: 40 weeks\n"
                                                                      "Due date: 2024/1/20\n"
                                                                      "Born early by: 9 weeks, 3 days\n"
                                                                      "Chronological age: 1 year, 0 months, 17 days\n"
                                                                      "Chronological age in weeks: 54 weeks, 5 days\n"
                                                                      "Corrected age: 0 years, 10 months, 12 days\n"
                                                                      "Corrected age in weeks: 45 weeks, 2 days\n"));
    QCOMPARE(figures(), QStringLiteral("2024/1/20; 9/3; 1/0/17; 0/10/12"));

    // A refused entry copies nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    type(w->GAdFld(), QStringLiteral("8"));
    m_closer.arm();
    QTest::mouseClick(w->CopyBtn(), Qt::LeftButton);
    QVERIFY(m_closer.closed);
    QCOMPARE(m_closer.text, QStringLiteral("Gestational age days must range from 0 to 6"));
    QCOMPARE(m_closer.shownOver, w);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    // The button copies the same way, with the term chosen.
    type(w->GAdFld(), QStringLiteral("4"));
    w->TermBox()->setCurrentIndex(w->TermBox()->findData(38));
    QTest::mouseClick(w->CopyBtn(), Qt::LeftButton);
    const QString text = QGuiApplication::clipboard()->text();
    QVERIFY2(text.contains(QStringLiteral("\nTerm: 38 weeks\nDue date: 2024/1/6\nBorn early by: 7 weeks, 3 days\n")),
             qPrintable(text));
}

void tst_CorrectedAgeWnd::commandNeverBuildsASecondWindow()
{
    chooseCorrectedAge();
    gui::CorrectedAgeWnd *first = tool();
    type(first->GAwFld(), QStringLiteral("33"));

    for (int i = 0; i < 3; ++i) {
        chooseCorrectedAge();
        QCOMPARE(tool(), first);
        QVERIFY(first->isActiveWindow());
    }
    ToolsCorrectedAge()->trigger();
    QCOMPARE(tool(), first);
    QCOMPARE(toolWindows(), 1);
    // Brought to the front as it was, not filled in again.
    QCOMPARE(first->GAwFld()->text(), QStringLiteral("33"));
}

void tst_CorrectedAgeWnd::escapeCloses()
{
    chooseCorrectedAge();
    QPointer<gui::CorrectedAgeWnd> w = tool();
    type(w->GAwFld(), QStringLiteral("33"));
    QTest::keyClick(w->GAwFld(), Qt::Key_Escape);
    QTRY_VERIFY(w.isNull());
    // The calculator stays.
    QVERIFY(calculator()->isVisible());

    // Opened again, it starts afresh.
    chooseCorrectedAge();
    QVERIFY(tool()->GAwFld()->text().isEmpty());
    QTest::mouseClick(tool()->CloseBtn(), Qt::LeftButton);
    QTRY_COMPARE(toolWindows(), 0);
}

void tst_CorrectedAgeWnd::menuItemFollowsTheCalculator()
{
    QAction *item = ToolsCorrectedAge();
    QCOMPARE(item, Menu()->entry(QStringLiteral("ToolsCorrectedAge")));
    QVERIFY(calculator()->isActiveWindow());
    Menu()->refreshEnabling();
    QVERIFY(item->isEnabled());
    // The calculator's menu bar shows it under Tools, after Edit.
    const QList<QAction *> menus = calculator()->menuBar()->actions();
    QCOMPARE(menus.last()->text(), QStringLiteral("Tools"));
    QVERIFY(menus.last()->menu()->actions().contains(item));

    chooseCorrectedAge();
    Menu()->refreshEnabling();
    QVERIFY(!item->isEnabled());
}

void tst_CorrectedAgeWnd::keyboardAndNames()
{
    chooseCorrectedAge();
    gui::CorrectedAgeWnd *w = tool();
    QCOMPARE(w->windowTitle(), QStringLiteral("Corrected Age"));

    // Tab goes through the entries, the term, the rounding and the buttons,
    // then the results.
    const QList<QWidget *> order = {w->DOTyFld(),     w->DOTmFld(),   w->DOTdFld(),   w->DOByFld(),  w->DOBmFld(),
                                    w->DOBdFld(),     w->DueYFld(),   w->DueMFld(),   w->DueDFld(),  w->GAwFld(),
                                    w->GAdFld(),      w->TermBox(),   w->RoundBox(),  w->CalcBtn(),  w->CopyBtn(),
                                    w->CloseBtn(),    w->EarlyWFld(), w->EarlyDFld(), w->AgeYFld(),  w->AgeMfld(),
                                    w->AgeDFld(),     w->CorrYFld(),  w->CorrMFld(),  w->CorrDFld(), w->AgeWeeksFld(),
                                    w->CorrWeeksFld()};
    w->DOTyFld()->setFocus();
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order[i]);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), order.first());

    // Entries take digits only, as many as their kind allows.
    type(w->GAwFld(), QStringLiteral("3a45"));
    QCOMPARE(w->GAwFld()->text(), QStringLiteral("34"));
    type(w->GAdFld(), QStringLiteral("12"));
    QCOMPARE(w->GAdFld()->text(), QStringLiteral("1"));
    type(w->DueYFld(), QStringLiteral("2024a5"));
    QCOMPARE(w->DueYFld()->text(), QStringLiteral("2024"));
    QTest::keyClicks(w->AgeYFld(), QStringLiteral("5"));
    QVERIFY(w->AgeYFld()->text().isEmpty());

    // Every field, button and result, and the notes, has a name of its own,
    // as a screen reader reads it.
    QStringList names;
    for (QWidget *control : order)
        names << accessibleText(control, QAccessible::Name);
    names << accessibleText(w->Notes(), QAccessible::Name);
    for (const QString &name : std::as_const(names))
        QVERIFY2(!name.isEmpty() && names.count(name) == 1, qPrintable(name));

    // A screen reader announces it as a window, by its title.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(w);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Corrected Age"));
}

void tst_CorrectedAgeWnd::everyTextFitsItsBox()
{
    chooseCorrectedAge();
    gui::CorrectedAgeWnd *w = tool();
    // The longest figures, and two notes (born after term, past 24 months).
    typeDate(QStringLiteral("9999/12/31"), w->DOTyFld(), w->DOTmFld(), w->DOTdFld());
    typeDate(QStringLiteral("2025/12/31"), w->DOByFld(), w->DOBmFld(), w->DOBdFld());
    type(w->GAwFld(), QStringLiteral("44"));
    type(w->GAdFld(), QStringLiteral("6"));
    QTest::mouseClick(w->CalcBtn(), Qt::LeftButton);
    QCOMPARE(w->AgeYFld()->text(), QStringLiteral("7974"));
    QCOMPARE(w->Notes()->text().count(QLatin1Char('\n')), 1);
    QVERIFY(w->AgeWeeksFld()->text().startsWith(QStringLiteral("416")));
    // The longest notes together: 24 months or more, less than 3 weeks
    // early, rounded.
    type(w->GAwFld(), QStringLiteral("37"));
    type(w->GAdFld(), QStringLiteral("4"));
    QTest::keyClick(w->RoundBox(), Qt::Key_Space);
    QTest::mouseClick(w->CalcBtn(), Qt::LeftButton);
    QCOMPARE(w->Notes()->text().count(QLatin1Char('\n')), 2);

    // Every text whole, nothing scrolls, nothing overlaps (the font sets
    // and the small screen are tst_fontmatrix's).
    w->grab();
    const QStringList faults = fitcheck::faults(w);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

TEMPELLO_TEST_MAIN(tst_CorrectedAgeWnd)
#include "tst_correctedagewnd.moc"
