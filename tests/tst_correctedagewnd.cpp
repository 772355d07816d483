// The Corrected Age window through real keys and clicks: opened from the
// calculator's Tools menu and filled from it, computing with Enter,
// refusing with the focus in the field, copying its results, closing with
// Escape, and never built twice.

#include "app/windowhub.h"
#include "menu/menu.h"
#include "support/modalcloser.h"
#include "support/refusals.h"
#include "support/testapp.h"
#include "support/typing.h"
#include "windows/about/aboutwnd.h"
#include "windows/correctedage/correctedagewnd.h"
#include "windows/main/controlwnd.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The calculator window that the application has already built; these tests never build one
// themselves.
gui::ControlWnd *calculator()
{
    return gui::ControlWnd::existing();
}

// The Corrected Age window if one exists, otherwise null. Tests check it after choosing the
// command, and cleanup deletes it.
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
    // Ctrl+G is sent to the calculator's focused widget, so the calculator must be active first. A
    // failed QVERIFY returns only from this helper; the calling test carries on.
    QVERIFY(QTest::qWaitForWindowActive(calculator()));
    QTest::keyClick(calculator()->focusWidget(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(tool());
    QVERIFY(QTest::qWaitForWindowActive(tool()));
}

// The figures on show: due date; weeks and days early; chronological age;
// corrected age.
QString figures()
{
    // Dates are read through dateIn as "Y/M/D", and the weeks and days early are joined by a
    // slash. An empty corrected age shows as "//", as in the not-yet-due row.
    gui::CorrectedAgeWnd *w = tool();
    return dateIn(w->DueYFld(), w->DueMFld(), w->DueDFld()) + QStringLiteral("; ") + w->EarlyWFld()->text()
           + QLatin1Char('/') + w->EarlyDFld()->text() + QStringLiteral("; ")
           + dateIn(w->AgeYFld(), w->AgeMfld(), w->AgeDFld()) + QStringLiteral("; ")
           + dateIn(w->CorrYFld(), w->CorrMFld(), w->CorrDFld());
}

int toolWindows()
{
    // Counts only top-level widgets that are CorrectedAgeWnd; the bool from the comparison adds 0
    // or 1.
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
    void init();
    void cleanup();

    void opensFilledFromTheCalculator();
    void opensWithTodayOtherwise_data();
    void opensWithTodayOtherwise();
    void computesWithEnter_data();
    void computesWithEnter();
    void termFromTheKeyboard();
    void refusalMovesTheFocus_data();
    void refusalMovesTheFocus();
    void copyResults();
    void commandNeverBuildsASecondWindow();
    void escapeCloses();
    void menuItemFollowsTheCalculator();
    void keyboardAndNames();
    void everyTextFitsItsBox();

private:
    // Armed just before a click, it records whether a modal message box was closed, its text and
    // the window it was shown over. copyResults reads all three.
    ModalCloser m_closer;
};

void tst_CorrectedAgeWnd::init()
{
    // Every test sees 7 March 2025 as today. This matches the "2025/3/7" defaults and the 2025
    // upper bound on the birth year in the refusal rows.
    testapp::setToday(QDate(2025, 3, 7));
    // The about window is brought up and dismissed before each test. init then waits until the
    // calculator is active, which the shortcut in chooseCorrectedAge needs.
    AboutWnd();
    AboutWnd()->dismiss();
    QVERIFY(QTest::qWaitForWindowActive(calculator()));
}

void tst_CorrectedAgeWnd::cleanup()
{
    // Deleting when no tool window exists does nothing, since delete on a null pointer is a no-op.
    // Windows and the clipboard are then reset so that no test sees another test's text.
    delete tool();
    testapp::discardWindows();
    QGuiApplication::clipboard()->clear();
}

void tst_CorrectedAgeWnd::opensFilledFromTheCalculator()
{
    gui::ControlWnd *calc = calculator();
    // The zero-padded month typed here arrives unpadded in the tool window, as the "2024/1/20"
    // check below shows.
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

    // "//" is a date with all three fields empty. An invalid or unfinished birth date arrives
    // empty, while an invalid or unfinished test date is replaced by today.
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
    // The focus starts on the birth year only when the birth date arrived empty. With both dates
    // in, it goes to the weeks instead.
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
    QTest::addColumn<QString>("notes");

    // 280 - 240 = 40 days from 20 January 2024: 29 February.
    QTest::newRow("due on 29 February") << "2024/1/20" << "2025/2/28" << "34" << "2" << "2024/2/29; 5/5; 1/1/8; 0/11/29"
                                        << "";
    // 34 weeks with the days empty is taken as 34 weeks 0 days, or 238 days. That is 42 short of
    // the 280-day term, giving 6/0 and a due date 42 days after 20 January, which is 2 March.
    QTest::newRow("days left empty") << "2024/1/20" << "2025/2/28" << "34" << "" << "2024/3/2; 6/0; 1/1/8; 0/11/26"
                                     << "";
    // At 40 weeks nothing is corrected: the due date is the birth date and both ages agree.
    QTest::newRow("at term") << "2024/5/10" << "2025/3/7" << "40" << "0" << "2024/5/10; 0/0; 0/9/27; 0/9/27"
                             << "Born at or after term: no correction, the corrected age equals the chronological "
                                "age.";
    // 28 weeks is 84 days early, so the baby is due 2024/4/3, after the test on 1 March, and the
    // corrected age stays empty.
    QTest::newRow("not yet due") << "2024/1/10" << "2024/3/1" << "28" << "0" << "2024/4/3; 12/0; 0/1/21; //"
                                 << "Not yet due: the date of testing is before the due date, so there is no "
                                    "corrected age.";
    // 32 weeks is 56 days early, so the due date is 2022/8/10. The test date is exactly two years
    // after birth, which is enough for the note; the next row, one day short, gets no note.
    QTest::newRow("two years") << "2022/6/15" << "2024/6/15" << "32" << "0" << "2022/8/10; 8/0; 2/0/0; 1/10/5"
                               << "Chronological age of 24 months or more: most tests no longer correct at this "
                                  "age.";
    QTest::newRow("a day short of two years") << "2022/6/15" << "2024/6/14" << "32" << "0"
                                              << "2022/8/10; 8/0; 1/11/29; 1/10/4" << "";
    // clang-format on
}

void tst_CorrectedAgeWnd::computesWithEnter()
{
    QFETCH(QString, birth);
    QFETCH(QString, test);
    QFETCH(QString, weeks);
    QFETCH(QString, days);
    QFETCH(QString, figures);
    QFETCH(QString, notes);

    chooseCorrectedAge();
    gui::CorrectedAgeWnd *w = tool();
    // The test date is typed before the birth date, following the window's own tab order.
    typeDate(test, w->DOTyFld(), w->DOTmFld(), w->DOTdFld());
    typeDate(birth, w->DOByFld(), w->DOBmFld(), w->DOBdFld());
    type(w->GAwFld(), weeks);
    type(w->GAdFld(), days);

    QSignalSpy clicked(w->CalcBtn(), &QPushButton::clicked);
    // Return in the days entry presses Calculate exactly once, and the focus stays in that entry
    // afterwards.
    QTest::keyClick(w->GAdFld(), Qt::Key_Return);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(::figures(), figures);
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
    QTest::keyClick(w->TermBox(), Qt::Key_Down);
    // term() reads the chosen term back as an age::Term, so each Down is checked as it lands.
    QCOMPARE(w->term(), age::Term::Weeks39);
    QTest::keyClick(w->TermBox(), Qt::Key_Down);
    QCOMPARE(w->term(), age::Term::Weeks38);
    // Return in the term box computes as well, here with 38 weeks: 266 - 252 = 14 days early.
    QTest::keyClick(w->TermBox(), Qt::Key_Return);
    // 266 - 252 = 14 days: 24 May.
    QCOMPARE(::figures(), QStringLiteral("2024/5/24; 2/0; 0/2/21; 0/2/7"));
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

    // Weeks outside 20 to 44 and days outside 0 to 6 are refused, as is an empty weeks entry. The
    // message names the range, and the focus goes to the entry at fault.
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
    // An empty birth year is refused against the range 1900 to the current year, which is 2025
    // here.
    QTest::newRow("birth year empty") << "/5/5" << "2025/3/7" << "32" << "0"
                                      << "DOB year must range from 1900 to 2025" << "DOByFld";
    // April has 30 days, so the upper bound on the day follows the test month.
    QTest::newRow("31 April") << "2024/5/5" << "2025/4/31" << "32" << "0" << "Test day must range from 1 to 30"
                              << "DOTdFld";
    // The order of the dates is refused even though 99 weeks and 9 days are also out of range.
    // Only that one message is shown, and the focus goes to the test year.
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
    // A known good result to compare against after the refusal; its figures are worked out in the
    // first row of computesWithEnter.
    QCOMPARE(before, QStringLiteral("2024/2/29; 5/5; 1/1/8; 0/11/29"));

    typeDate(test, w->DOTyFld(), w->DOTmFld(), w->DOTdFld());
    typeDate(birth, w->DOByFld(), w->DOBmFld(), w->DOBdFld());
    type(w->GAwFld(), weeks);
    type(w->GAdFld(), days);
    // With the focus on Calculate, Return presses it. The recorder below collects every refusal
    // text shown during that press.
    w->CalcBtn()->setFocus();

    RefusalRecorder refusals;
    QTest::keyClick(w->CalcBtn(), Qt::Key_Return);
    // Exactly one refusal must be shown, with the expected message.
    QCOMPARE(refusals.takeTexts(), QStringList{message});
    QVERIFY(w->focusWidget());
    QCOMPARE(w->focusWidget()->objectName(), focus);
    // Typing replaces the refused entry.
    auto *refused = static_cast<QLineEdit *>(w->focusWidget());
    // The whole entry is selected. The cast assumes the focused widget is a QLineEdit, which holds
    // for every focus name in the rows.
    QCOMPARE(refused->selectedText(), refused->text());
    // A refusal leaves the earlier results as they were.
    QCOMPARE(figures(), before);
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
    // QTRY_COMPARE keeps polling until the copied text arrives. The text is the same as in
    // tst_CorrectedAge::summary, where its numbers are worked out.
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
    // The shortcut also put the same figures on show.
    QCOMPARE(figures(), QStringLiteral("2024/1/20; 9/3; 1/0/17; 0/10/12"));

    // A refused entry copies nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // 8 days is out of range, so Copy shows a refusal over the tool window instead of copying.
    // m_closer must be armed before the click to catch it.
    type(w->GAdFld(), QStringLiteral("8"));
    m_closer.arm();
    QTest::mouseClick(w->CopyBtn(), Qt::LeftButton);
    QVERIFY(m_closer.closed);
    QCOMPARE(m_closer.text, QStringLiteral("Gestational age days must range from 0 to 6"));
    QCOMPARE(m_closer.shownOver, w);
    // The clipboard keeps the text set just before.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    // The button copies the same way, with the term chosen.
    type(w->GAdFld(), QStringLiteral("4"));
    // Index 2 picks the 38-week term, as the expected lines show: 266 - 214 = 52 days early, or 7
    // weeks 3 days, and 52 days after 2023/11/15 is 2024/1/6.
    w->TermBox()->setCurrentIndex(2);
    QTest::mouseClick(w->CopyBtn(), Qt::LeftButton);
    const QString text = QGuiApplication::clipboard()->text();
    QVERIFY2(text.contains(QStringLiteral("\nTerm: 38 weeks\nDue date: 2024/1/6\nBorn early by: 7 weeks, 3 days\n")),
             qPrintable(text));
}

void tst_CorrectedAgeWnd::commandNeverBuildsASecondWindow()
{
    chooseCorrectedAge();
    gui::CorrectedAgeWnd *first = tool();
    // A value typed now shows later whether choosing the command again refilled the window.
    type(first->GAwFld(), QStringLiteral("33"));

    // Each repeat of the shortcut brings back and activates the same window rather than building
    // another.
    for (int i = 0; i < 3; ++i) {
        chooseCorrectedAge();
        QCOMPARE(tool(), first);
        QVERIFY(first->isActiveWindow());
    }
    // Triggering the menu action directly behaves the same way as the shortcut.
    ToolsCorrectedAge()->trigger();
    QCOMPARE(tool(), first);
    QCOMPARE(toolWindows(), 1);
    // Brought to the front as it was, not filled in again.
    QCOMPARE(first->GAwFld()->text(), QStringLiteral("33"));
}

void tst_CorrectedAgeWnd::escapeCloses()
{
    chooseCorrectedAge();
    // QPointer turns null once the window is destroyed, so Escape must delete the window and not
    // just hide it.
    QPointer<gui::CorrectedAgeWnd> w = tool();
    type(w->GAwFld(), QStringLiteral("33"));
    QTest::keyClick(w->GAwFld(), Qt::Key_Escape);
    // The deletion need not be immediate, so QTRY_VERIFY waits for it.
    QTRY_VERIFY(w.isNull());
    // The calculator stays.
    QVERIFY(calculator()->isVisible());

    // Opened again, it starts afresh.
    chooseCorrectedAge();
    // The new window shows no trace of the 33 typed into the one that Escape closed.
    QVERIFY(tool()->GAwFld()->text().isEmpty());
    QTest::mouseClick(tool()->CloseBtn(), Qt::LeftButton);
    // Close removes the window too, leaving no tool window at top level.
    QTRY_COMPARE(toolWindows(), 0);
}

void tst_CorrectedAgeWnd::menuItemFollowsTheCalculator()
{
    // The same action is reached both through its accessor and through the menu's lookup by name.
    QAction *item = ToolsCorrectedAge();
    QCOMPARE(item, Menu()->entry(QStringLiteral("ToolsCorrectedAge")));
    QVERIFY(calculator()->isActiveWindow());
    // Enabling is refreshed by hand. The item is enabled while the calculator is active and
    // disabled once the tool window is active.
    Menu()->refreshEnabling();
    QVERIFY(item->isEnabled());
    // The calculator's menu bar shows it under Tools, after Edit.
    const QList<QAction *> menus = calculator()->menuBar()->actions();
    // Tools is the last menu in the calculator's menu bar.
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

    // Tab goes through the entries, the term and the buttons, then the results.
    const QList<QWidget *> order = {w->DOTyFld(),   w->DOTmFld(),   w->DOTdFld(), w->DOByFld(), w->DOBmFld(),
                                    w->DOBdFld(),   w->GAwFld(),    w->GAdFld(),  w->TermBox(), w->CalcBtn(),
                                    w->CopyBtn(),   w->CloseBtn(),  w->DueYFld(), w->DueMFld(), w->DueDFld(),
                                    w->EarlyWFld(), w->EarlyDFld(), w->AgeYFld(), w->AgeMfld(), w->AgeDFld(),
                                    w->CorrYFld(),  w->CorrMFld(),  w->CorrDFld()};
    // The walk starts at the test year, so the loop checks each Tab from the second control on.
    // One Tab past the last control must wrap back to the start.
    w->DOTyFld()->setFocus();
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order[i]);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), order.first());

    // Entries take digits only, as many as their kind allows.
    type(w->GAwFld(), QStringLiteral("3a45"));
    // The weeks entry keeps two digits and drops the letter, so "3a45" gives "34". The days entry
    // keeps one, so "12" gives "1".
    QCOMPARE(w->GAwFld()->text(), QStringLiteral("34"));
    type(w->GAdFld(), QStringLiteral("12"));
    QCOMPARE(w->GAdFld()->text(), QStringLiteral("1"));
    // A result field takes no typing at all.
    QTest::keyClicks(w->AgeYFld(), QStringLiteral("5"));
    QVERIFY(w->AgeYFld()->text().isEmpty());

    // Every field, button and result, and the notes, has a name of its own.
    QStringList names;
    for (QWidget *control : order)
        names << control->accessibleName();
    names << w->Notes()->accessibleName();
    // Each name must be non-empty and appear once in the list, so two controls sharing a name fail
    // with that name.
    for (const QString &name : std::as_const(names))
        QVERIFY2(!name.isEmpty() && names.count(name) == 1, qPrintable(name));
}

void tst_CorrectedAgeWnd::everyTextFitsItsBox()
{
    chooseCorrectedAge();
    gui::CorrectedAgeWnd *w = tool();
    // The longest figures, and two notes (born after term, past 24 months).
    typeDate(QStringLiteral("9999/12/31"), w->DOTyFld(), w->DOTmFld(), w->DOTdFld());
    // The extremes: the largest test date, a birth on the last day of the current year, and 44
    // weeks 6 days, which is past the 40-week term.
    typeDate(QStringLiteral("2025/12/31"), w->DOByFld(), w->DOBmFld(), w->DOBdFld());
    type(w->GAwFld(), QStringLiteral("44"));
    type(w->GAdFld(), QStringLiteral("6"));
    QTest::mouseClick(w->CalcBtn(), Qt::LeftButton);
    // 2025/12/31 to 9999/12/31 is 7974 whole years, the widest figure the results can hold.
    QCOMPARE(w->AgeYFld()->text(), QStringLiteral("7974"));
    // The two notes are joined by a single line break.
    QCOMPARE(w->Notes()->text().count(QLatin1Char('\n')), 1);

    const QRect page = w->rect();
    // Only direct children are checked, each one against the window's rect and against every other
    // child.
    const QList<QWidget *> controls = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        const QString name = control->objectName();
        QVERIFY2(page.contains(control->geometry()), qPrintable(name));
        if (auto *label = qobject_cast<QLabel *>(control)) {
            // A wrapping label needs the height its text takes at its current width; any other
            // label needs its size hint.
            const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                                   : label->sizeHint();
            QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(), qPrintable(name));
        } else if (auto *field = qobject_cast<QLineEdit *>(control)) {
            const int textWidth = field->fontMetrics().horizontalAdvance(field->text());
            // The field's width must exceed the advance width of its text by at least 6 pixels.
            QVERIFY2(textWidth + 6 <= field->width(), qPrintable(name));
        } else if (auto *button = qobject_cast<QPushButton *>(control)) {
            // A button must be at least as wide as its size hint.
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(name));
        }
        // No two controls overlap.
        for (QWidget *other : controls) {
            // Each pair is checked twice, once from each side, and a failure names both controls.
            if (other != control)
                QVERIFY2(!control->geometry().intersects(other->geometry()),
                         qPrintable(name + QStringLiteral(" and ") + other->objectName()));
        }
    }
}

TEMPELLO_TEST_MAIN(tst_CorrectedAgeWnd)
#include "tst_correctedagewnd.moc"
