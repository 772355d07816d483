// Calculate and Clear through the real window: typing into the fields,
// clicking the buttons, reading the results and the refusals.

#include "app/windowhub.h"
#include "support/modalcloser.h"
#include "support/refusals.h"
#include "support/testapp.h"
#include "support/typing.h"
#include "windows/about/aboutwnd.h"
#include "windows/main/controlwnd.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

gui::ControlWnd *window()
{
    return gui::ControlWnd::existing();
}

// Each date is written as year/month/day with slashes and typed into its three fields, the date of
// testing first. The rows below rely on an empty part, as in "//" or "2020/5/", leaving that field
// empty.
void enterDates(const QString &birth, const QString &test)
{
    gui::ControlWnd *w = window();
    typing::typeDate(test, w->DOTyFld(), w->DOTmFld(), w->DOTdFld());
    typing::typeDate(birth, w->DOByFld(), w->DOBmFld(), w->DOBdFld());
}

// Joins the three age fields in the same year/month/day shape as the rows' age column, so a result
// reads as, for example, "9/6/15".
QString results()
{
    gui::ControlWnd *w = window();
    return typing::dateIn(w->AgeYFld(), w->AgeMfld(), w->AgeDFld());
}

// Looks up an entry field by its object name, as the refusal and digit rows name them. It gives
// null when no child has that name.
QLineEdit *fieldNamed(const QString &name)
{
    return window()->findChild<QLineEdit *>(name);
}

} // namespace

class tst_Calculate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void calculates_data();
    void calculates();
    void enterPressesCalculate();
    void refuses_data();
    void refuses();
    void refusalShowsAMessageBox();
    void entryFieldsTakeDigitsOnly_data();
    void entryFieldsTakeDigitsOnly();
    void resultFieldsTakeNoTyping();
    void clearRestoresToday();
    void clearReadsTheClockAfresh();

private:
    ModalCloser m_closer;
};

// A box that no test here expects fails the test at once, with its text.
void tst_Calculate::initTestCase()
{
    ModalCloser::failOnUnexpectedBoxes();
}

void tst_Calculate::init()
{
    testapp::setToday(QDate(2025, 3, 7));
    QVERIFY(testapp::openCalculator());
}

void tst_Calculate::cleanup()
{
    testapp::discardWindows();
}

// Ages borrow 30 days and 12 months. For "borrow both": 10 is less than 25, so the day is 10 + 30
// - 25 = 15 and the month of testing drops to 2. Then 2 is less than 8, so the month is 2 + 12 - 8
// = 6 and the year is 2009 - 2000 = 9. The last row needs no borrow and checks that a four-digit
// age is shown in full.
void tst_Calculate::calculates_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("age");

    // clang-format off
    QTest::newRow("borrow both") << "2000/8/25" << "2010/3/10" << "9/6/15";
    QTest::newRow("same day") << "2010/5/15" << "2010/5/15" << "0/0/0";
    QTest::newRow("leading zeros typed") << "2004/02/09" << "2025/03/07" << "21/0/28";
    QTest::newRow("hundred years shows in full") << "2000/1/1" << "2100/2/28" << "100/1/27";
    QTest::newRow("over a thousand years") << "1900/1/1" << "9999/12/31" << "8099/11/30";
    // clang-format on
}

// Clicks Calculate, then checks the age and that the typed entries were left untouched.
void tst_Calculate::calculates()
{
    QFETCH(QString, birth);
    QFETCH(QString, test);
    QFETCH(QString, age);

    enterDates(birth, test);
    QTest::mouseClick(window()->CalcBtn(), Qt::LeftButton);
    QCOMPARE(results(), age);
    // The entries stay as typed: the borrows work on copies.
    QCOMPARE(window()->DOByFld()->text(), birth.section(QLatin1Char('/'), 0, 0));
    QCOMPARE(window()->DOTmFld()->text(), test.section(QLatin1Char('/'), 1, 1));
}

// Return in the last birth field must click Calculate exactly once. The age 9/11/29 needs both
// borrows: 14 + 30 - 15 = 29 days, then 4 + 12 - 5 = 11 months, then 2019 - 2010 = 9 years.
void tst_Calculate::enterPressesCalculate()
{
    enterDates(QStringLiteral("2010/5/15"), QStringLiteral("2020/5/14"));
    QSignalSpy clicked(window()->CalcBtn(), &QPushButton::clicked);
    QTest::keyClick(window()->DOBdFld(), Qt::Key_Return);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(results(), QStringLiteral("9/11/29"));
}

// The upper birth year, 2025, follows the today set in init, which is why "next year" is 2026.
// February 29 is refused in 2003, and in 1900 and 2100 as centuries not divisible by 400, with 28
// as the limit. An empty test year is expected to fail the date order check rather than a year
// range. The focus column names the field that must take the focus with its text selected.
void tst_Calculate::refuses_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // clang-format off
    QTest::newRow("empty birth year") << "//" << "2025/3/7" << "DOB year must range from 1900 to 2025"
                                      << "DOByFld";
    QTest::newRow("birth year 1899") << "1899/5/5" << "2025/3/7" << "DOB year must range from 1900 to 2025"
                                     << "DOByFld";
    QTest::newRow("birth year next year") << "2026/1/1" << "2026/3/7"
                                          << "DOB year must range from 1900 to 2025" << "DOByFld";
    QTest::newRow("birth month 0") << "2000/0/5" << "2025/3/7" << "DOB month must range from 1 to 12"
                                   << "DOBmFld";
    QTest::newRow("Feb 29 in 2003") << "2003/2/29" << "2025/3/7" << "DOB day must range from 1 to 28"
                                    << "DOBdFld";
    QTest::newRow("Feb 29 in 1900") << "1900/2/29" << "2000/1/1" << "DOB day must range from 1 to 28"
                                    << "DOBdFld";
    QTest::newRow("test month 13") << "2000/5/5" << "2020/13/5" << "Test month must range from 1 to 12"
                                   << "DOTmFld";
    QTest::newRow("empty test day") << "2000/5/5" << "2020/5/" << "Test day must range from 1 to 31"
                                    << "DOTdFld";
    QTest::newRow("Feb 29 in 2100") << "2000/1/1" << "2100/2/29" << "Test day must range from 1 to 28"
                                    << "DOTdFld";
    QTest::newRow("test before birth") << "2010/5/15" << "2010/5/14"
                                       << "Date of Test must be later than Date of Birth" << "DOTyFld";
    QTest::newRow("empty test year") << "2010/5/15" << "/6/1" << "Date of Test must be later than Date of Birth"
                                     << "DOTyFld";
    // clang-format on
}

// A good calculation comes first, so the test can check that the refused one leaves its age in
// place.
void tst_Calculate::refuses()
{
    QFETCH(QString, birth);
    QFETCH(QString, test);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    // An earlier result must survive the refusal.
    enterDates(QStringLiteral("2000/8/25"), QStringLiteral("2010/3/10"));
    QTest::mouseClick(window()->CalcBtn(), Qt::LeftButton);
    QCOMPARE(results(), QStringLiteral("9/6/15"));

    enterDates(birth, test);
    // Collects each refusal's text, title and parent. The count must be exactly one, so a refusal
    // shown twice fails here.
    RefusalRecorder refusals;
    QTest::mouseClick(window()->CalcBtn(), Qt::LeftButton);
    QCOMPARE(refusals.refusals.size(), 1);
    QCOMPARE(refusals.refusals[0].text, message);
    QCOMPARE(refusals.refusals[0].title, QStringLiteral("Tempello"));
    QCOMPARE(refusals.refusals[0].parent, window());
    QCOMPARE(window()->focusWidget(), fieldNamed(focus));
    QCOMPARE(fieldNamed(focus)->selectedText(), fieldNamed(focus)->text());
    QCOMPARE(results(), QStringLiteral("9/6/15"));
    // What the user typed stays.
    QCOMPARE(window()->DOByFld()->text(), birth.section(QLatin1Char('/'), 0, 0));
    QCOMPARE(window()->DOTdFld()->text(), test.section(QLatin1Char('/'), 2, 2));
}

// The one refusal seen as the user sees it: a modal warning box over the
// calculator, titled with the program's name; the focus comes back once it is
// closed.
void tst_Calculate::refusalShowsAMessageBox()
{
    enterDates(QStringLiteral("2000/0/5"), QStringLiteral("2025/3/7"));
    // Armed before the click, because the warning box appears during it.
    m_closer.arm();
    QTest::mouseClick(window()->CalcBtn(), Qt::LeftButton);
    QVERIFY(m_closer.closed);
    QVERIFY(!m_closer.stuck);
    QCOMPARE(m_closer.text, QStringLiteral("DOB month must range from 1 to 12"));
    QCOMPARE(m_closer.shownOver, window());
    QCOMPARE(m_closer.title, QStringLiteral("Tempello"));
    QCOMPARE(m_closer.icon, QMessageBox::Warning);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(window()->focusWidget(), window()->DOBmFld());
}

// An empty pasted column means no paste. Typing beyond the length of a field drops the extra
// digit: four digits for a year, two for a month or day. Non-digits typed are dropped one by one,
// so "a-1.b2 " keeps "12". A paste that would break a rule is refused whole rather than trimmed.
// For example, "23" pasted after "1" leaves "1", and digits of another script leave the field
// empty.
void tst_Calculate::entryFieldsTakeDigitsOnly_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");

    // clang-format off
    QTest::newRow("fifth digit in a year") << "DOByFld" << "20101" << QString() << "2010";
    QTest::newRow("third digit in a month") << "DOBmFld" << "123" << QString() << "12";
    QTest::newRow("third digit in a day") << "DOTdFld" << "311" << QString() << "31";
    QTest::newRow("letters and signs") << "DOBdFld" << "a-1.b2 " << QString() << "12";
    QTest::newRow("pasted digits of another script") << "DOBmFld" << QString()
                                                     << QString::fromUtf8("\u0661\u0662") << "";
    QTest::newRow("pasted digits too many for the field") << "DOTyFld" << QString() << "123456" << "";
    QTest::newRow("pasted digits too many after typing") << "DOBmFld" << "1" << "23" << "1";
    QTest::newRow("pasted text with a letter") << "DOTmFld" << QString() << "1a" << "";
    QTest::newRow("pasted negative") << "DOByFld" << QString() << "-199" << "";
    // clang-format on
}

void tst_Calculate::entryFieldsTakeDigitsOnly()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);

    // Typing comes first and the paste lands after it, which is what the "after typing" row needs.
    QLineEdit *target = fieldNamed(field);
    typing::type(target, typed);
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(target->text(), kept);
}

// The age fields take neither typed keys nor a paste, so each must still be empty afterwards.
void tst_Calculate::resultFieldsTakeNoTyping()
{
    for (QLineEdit *field : {window()->AgeYFld(), window()->AgeMfld(), window()->AgeDFld()}) {
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("42"));
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(field->text().isEmpty());
    }
}

// The help button is pressed so that Purpose is visible before Clear. Clear must then hide it.
// Clear refills the date of testing with the today set in init (2025/3/7), empties the birth and
// age fields, and puts the focus in the test year.
void tst_Calculate::clearRestoresToday()
{
    gui::ControlWnd *w = window();
    QTest::mouseClick(w->HelpBtn(), Qt::LeftButton);
    enterDates(QStringLiteral("2000/8/25"), QStringLiteral("2010/3/10"));
    QTest::mouseClick(w->CalcBtn(), Qt::LeftButton);
    QTest::mouseClick(w->HelpBtn(), Qt::LeftButton);
    QVERIFY(w->Purpose()->isVisible());

    QTest::mouseClick(w->ClearBtn(), Qt::LeftButton);

    QCOMPARE(w->DOTyFld()->text(), QStringLiteral("2025"));
    QCOMPARE(w->DOTmFld()->text(), QStringLiteral("3"));
    QCOMPARE(w->DOTdFld()->text(), QStringLiteral("7"));
    for (QLineEdit *field : {w->DOByFld(), w->DOBmFld(), w->DOBdFld(), w->AgeYFld(), w->AgeMfld(), w->AgeDFld()})
        QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
    QCOMPARE(w->focusWidget(), w->DOTyFld());
    QVERIFY(!w->Purpose()->isVisible());
}

// Changing today after the window opened leaves the fields at the opening day until Clear reads
// the date again and shows 2025/12/25.
void tst_Calculate::clearReadsTheClockAfresh()
{
    gui::ControlWnd *w = window();
    // The window opened on 7 March; the day changes before Clear.
    testapp::setToday(QDate(2025, 12, 25));
    QCOMPARE(w->DOTmFld()->text(), QStringLiteral("3"));
    QTest::mouseClick(w->ClearBtn(), Qt::LeftButton);
    QCOMPARE(w->DOTyFld()->text(), QStringLiteral("2025"));
    QCOMPARE(w->DOTmFld()->text(), QStringLiteral("12"));
    QCOMPARE(w->DOTdFld()->text(), QStringLiteral("25"));
}

TEMPELLO_TEST_MAIN(tst_Calculate)
#include "tst_calculate.moc"
