// The corrected age on its own: cases worked out by hand (the day counts are
// in the comments), each refusal with its message and field, and the text
// that Copy Results puts on the clipboard.

#include "age/correctedage.h"
#include "age/correctionreport.h"

#include <QTest>

#include <vector>

using age::Field;
using age::GestationField;
using age::Term;

Q_DECLARE_METATYPE(age::Term)

namespace {

age::DateEntry parseDate(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    return {parts.value(0).toLongLong(), parts.value(1).toLongLong(), parts.value(2).toLongLong()};
}

// "34+2" is 34 weeks and 2 days.
age::Gestation parseGestation(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('+'));
    return {parts.value(0).toLongLong(), parts.value(1).toLongLong()};
}

QString show(const age::Age &a)
{
    return QStringLiteral("%1/%2/%3").arg(a.years).arg(a.months).arg(a.days);
}

QString showDate(const age::DateEntry &d)
{
    return QStringLiteral("%1/%2/%3").arg(d.year).arg(d.month).arg(d.day);
}

QString showFailure(const age::CorrectionOutcome &outcome)
{
    if (const auto *failure = std::get_if<age::Failure>(&outcome))
        return QStringLiteral("refused: ") + QString::fromStdString(failure->message);
    if (const auto *failure = std::get_if<age::GestationFailure>(&outcome))
        return QStringLiteral("refused: ") + QString::fromStdString(failure->message);
    return QStringLiteral("computed");
}

// The field a refusal names, as the window calls it.
QString fieldName(const age::CorrectionOutcome &outcome)
{
    if (const auto *failure = std::get_if<age::Failure>(&outcome)) {
        switch (failure->field) {
        case Field::DOBy: return QStringLiteral("DOByFld");
        case Field::DOBm: return QStringLiteral("DOBmFld");
        case Field::DOBd: return QStringLiteral("DOBdFld");
        case Field::DOTy: return QStringLiteral("DOTyFld");
        case Field::DOTm: return QStringLiteral("DOTmFld");
        case Field::DOTd: return QStringLiteral("DOTdFld");
        }
    }
    if (const auto *failure = std::get_if<age::GestationFailure>(&outcome))
        return failure->field == GestationField::Weeks ? QStringLiteral("GAwFld") : QStringLiteral("GAdFld");
    return QString();
}

} // namespace

class tst_CorrectedAge : public QObject
{
    Q_OBJECT

private slots:
    void workedByHand_data();
    void workedByHand();
    void refusals_data();
    void refusals();
    void acceptedDates_data();
    void acceptedDates();
    void summary();
    void wording_data();
    void wording();
};

void tst_CorrectedAge::workedByHand_data()
{
    // clang-format off
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("gestation");
    QTest::addColumn<Term>("term");
    QTest::addColumn<QString>("due");
    QTest::addColumn<int>("daysEarly");
    QTest::addColumn<QString>("chronological");
    QTest::addColumn<QString>("corrected"); // empty: not yet due
    QTest::addColumn<QString>("notes");     // T at or after term, 2 past 24 months, N not yet due

    // 40w - 36w = 28 days. 20 March + 11 = 31 March, + 17 = 17 April.
    // Chronological 2024/9/10 - 2024/3/20: borrow 30 days, 40 - 20 = 20,
    // months 8 - 3 = 5. Corrected from 4/17: borrow, 40 - 17 = 23, 8 - 4 = 4.
    QTest::newRow("due date across a month end")
        << "2024/3/20" << "2024/9/10" << "36+0" << Term::Weeks40 << "2024/4/17" << 28 << "0/5/20" << "0/4/23" << "";
    // 280 - 214 = 66 days = 9w 3d. 15 Nov + 15 = 30 Nov, + 31 = 31 Dec
    // (46), + 20 = 20 Jan 2024. Chronological 2024/12/2 - 2023/11/15: borrow,
    // 32 - 15 = 17, months 11 - 11 = 0, one year. Corrected from 2024/1/20:
    // borrow, 32 - 20 = 12, months 11 - 1 = 10.
    QTest::newRow("due date across a year end")
        << "2023/11/15" << "2024/12/2" << "30+4" << Term::Weeks40 << "2024/1/20" << 66 << "1/0/17" << "0/10/12"
        << "";
    // 280 - 240 = 40 days. 20 Jan + 11 = 31 Jan, + 29 = 29 Feb 2024.
    // Chronological 2025/2/28 - 2024/1/20: 8 days, 1 month, 1 year. Corrected
    // from 2024/2/29: borrow, 58 - 29 = 29; month 1 < 2, borrow, 13 - 2 = 11.
    QTest::newRow("due date on 29 February")
        << "2024/1/20" << "2025/2/28" << "34+2" << Term::Weeks40 << "2024/2/29" << 40 << "1/1/8" << "0/11/29" << "";
    // The same 40 days in 2023: 31 Jan (11) + 28 = 28 Feb (39), + 1 = 1 March.
    // Chronological 2023/6/1 - 2023/1/20: borrow, 31 - 20 = 11, 5 - 1 = 4.
    QTest::newRow("no 29 February in 2023")
        << "2023/1/20" << "2023/6/1" << "34+2" << Term::Weeks40 << "2023/3/1" << 40 << "0/4/11" << "0/3/0" << "";
    // 273 - 257 = 16 days: 10 May + 16 = 26 May. Chronological 2024/8/1 -
    // 2024/5/10: borrow, 31 - 10 = 21, 7 - 5 = 2. Corrected: borrow,
    // 31 - 26 = 5, 7 - 5 = 2.
    QTest::newRow("term of 39 weeks")
        << "2024/5/10" << "2024/8/1" << "36+5" << Term::Weeks39 << "2024/5/26" << 16 << "0/2/21" << "0/2/5" << "";
    // 266 - 252 = 14 days: 10 May + 14 = 24 May. Corrected 2024/8/1 -
    // 2024/5/24: borrow, 31 - 24 = 7, 7 - 5 = 2.
    QTest::newRow("term of 38 weeks")
        << "2024/5/10" << "2024/8/1" << "36+0" << Term::Weeks38 << "2024/5/24" << 14 << "0/2/21" << "0/2/7" << "";
    // Born at term: the due date is the date of birth. Chronological
    // 2025/3/7 - 2024/5/10: borrow, 37 - 10 = 27; month 2 < 5, 14 - 5 = 9.
    QTest::newRow("born at term")
        << "2024/5/10" << "2025/3/7" << "40+0" << Term::Weeks40 << "2024/5/10" << 0 << "0/9/27" << "0/9/27" << "T";
    // 280 - 297 = -17 days: the due date, 10 May - 17 = 23 April, came before
    // the birth; nothing to correct.
    QTest::newRow("born after term")
        << "2024/5/10" << "2025/3/7" << "42+3" << Term::Weeks40 << "2024/4/23" << 0 << "0/9/27" << "0/9/27" << "T";
    // 39 weeks is a week past a term of 38: 10 May - 7 = 3 May.
    QTest::newRow("after a term of 38 weeks")
        << "2024/5/10" << "2024/8/1" << "39+0" << Term::Weeks38 << "2024/5/3" << 0 << "0/2/21" << "0/2/21" << "T";
    // 280 - 196 = 84 days: 10 Jan + 21 = 31 Jan, + 29 = 29 Feb (50), + 31 =
    // 31 Mar (81), + 3 = 3 April. Chronological 2024/3/1 - 2024/1/10: borrow,
    // 31 - 10 = 21, 2 - 1 = 1.
    QTest::newRow("tested before the due date")
        << "2024/1/10" << "2024/3/1" << "28+0" << Term::Weeks40 << "2024/4/3" << 84 << "0/1/21" << "" << "N";
    QTest::newRow("tested the day before the due date")
        << "2024/1/10" << "2024/4/2" << "28+0" << Term::Weeks40 << "2024/4/3" << 84 << "0/2/22" << "" << "N";
    // Chronological 2024/4/3 - 2024/1/10: borrow, 33 - 10 = 23, 3 - 1 = 2.
    QTest::newRow("tested on the due date")
        << "2024/1/10" << "2024/4/3" << "28+0" << Term::Weeks40 << "2024/4/3" << 84 << "0/2/23" << "0/0/0" << "";
    // 280 - 224 = 56 days: 15 June + 15 = 30 June, + 31 = 31 July (46),
    // + 10 = 10 August. On the second birthday the chronological age is
    // 2/0/0; corrected 2024/6/15 - 2022/8/10: 5 days; month 6 < 8,
    // 18 - 8 = 10; 2023 - 2022 = 1.
    QTest::newRow("second birthday")
        << "2022/6/15" << "2024/6/15" << "32+0" << Term::Weeks40 << "2022/8/10" << 56 << "2/0/0" << "1/10/5" << "2";
    QTest::newRow("day before the second birthday")
        << "2022/6/15" << "2024/6/14" << "32+0" << Term::Weeks40 << "2022/8/10" << 56 << "1/11/29" << "1/10/4" << "";
    QTest::newRow("past 24 months, born at term")
        << "2020/1/1" << "2025/3/7" << "41+0" << Term::Weeks40 << "2019/12/25" << 0 << "5/2/6" << "5/2/6" << "T2";
    // The earliest gestational age: 140 days = 20 weeks. 1 Jan 2000 + 30 =
    // 31 Jan, + 29 = 29 Feb (59), + 31 = 31 Mar (90), + 30 = 30 Apr (120),
    // + 20 = 20 May. Corrected 2001/1/1 - 2000/5/20: borrow, 31 - 20 = 11;
    // month 0 < 5, 12 - 5 = 7.
    QTest::newRow("20 weeks")
        << "2000/1/1" << "2001/1/1" << "20+0" << Term::Weeks40 << "2000/5/20" << 140 << "1/0/0" << "0/7/11" << "";
    // The latest: 44w 6d against 38 weeks is 48 days late. 1 March 2000 - 1 =
    // 29 Feb, - 29 = 31 Jan (30), - 18 = 13 Jan (48).
    QTest::newRow("44 weeks 6 days")
        << "2000/3/1" << "2000/3/1" << "44+6" << Term::Weeks38 << "2000/1/13" << 0 << "0/0/0" << "0/0/0" << "T";
    // Born on the last day of the current year (2025): 70 days gives 11 March
    // 2026 (31 Jan 31, 28 Feb 59, + 11), a due date past the current year.
    // Chronological 2026/3/11 - 2025/12/31: borrow, 41 - 31 = 10; month
    // 2 < 12, 14 - 12 = 2.
    QTest::newRow("due date in the next year")
        << "2025/12/31" << "2026/3/11" << "30+0" << Term::Weeks40 << "2026/3/11" << 70 << "0/2/10" << "0/0/0" << "";
    // The borrowing rule, not a calendar, counts from the due date: 280 - 250 =
    // 30 days, 1 Dec + 30 = 31 Dec. Corrected 2025/1/1 - 2024/12/31: borrow,
    // 31 - 31 = 0; month 0 < 12, 12 - 12 = 0; no year. Chronological from
    // 2024/12/1: 0 days; month 1 < 12, 13 - 12 = 1.
    QTest::newRow("due on the 31st, tested on the 1st")
        << "2024/12/1" << "2025/1/1" << "35+5" << Term::Weeks40 << "2024/12/31" << 30 << "0/1/0" << "0/0/0" << "";
    // clang-format on
}

void tst_CorrectedAge::workedByHand()
{
    QFETCH(QString, birth);
    QFETCH(QString, test);
    QFETCH(QString, gestation);
    QFETCH(Term, term);
    QFETCH(QString, due);
    QFETCH(int, daysEarly);
    QFETCH(QString, chronological);
    QFETCH(QString, corrected);
    QFETCH(QString, notes);

    const age::CorrectionOutcome outcome = age::computeCorrectedAge(2025, parseDate(birth), parseDate(test),
                                                                    parseGestation(gestation), term);
    QVERIFY2(std::holds_alternative<age::Correction>(outcome), qPrintable(showFailure(outcome)));
    const auto &c = std::get<age::Correction>(outcome);

    QCOMPARE(showDate(c.dueDate), due);
    QCOMPARE(c.daysEarly, qint64(daysEarly));
    QCOMPARE(show(c.chronological), chronological);
    QCOMPARE(c.corrected ? show(*c.corrected) : QString(), corrected);
    QCOMPARE(c.bornAtOrAfterTerm(), notes.contains(QLatin1Char('T')));
    QCOMPARE(c.pastCorrectingAge(), notes.contains(QLatin1Char('2')));
    QCOMPARE(c.notYetDue(), notes.contains(QLatin1Char('N')));
    QCOMPARE(int(age::correctionNotes(c).size()), int(notes.size()));
}

void tst_CorrectedAge::refusals_data()
{
    // clang-format off
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("gestation");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("read"); // the fields read, in order: b birth, t test, w weeks, d days

    // The dates are refused by the age rule itself, with its messages, before
    // the gestational age is read.
    QTest::newRow("birth year 1899") << "1899/5/5" << "2025/3/7" << "32+0"
                                     << "DOB year must range from 1900 to 2025" << "DOByFld" << "b";
    QTest::newRow("birth year after this year") << "2026/1/1" << "2026/3/7" << "32+0"
                                                << "DOB year must range from 1900 to 2025" << "DOByFld" << "b";
    QTest::newRow("birth month 13") << "2024/13/5" << "2025/3/7" << "32+0" << "DOB month must range from 1 to 12"
                                    << "DOBmFld" << "bb";
    QTest::newRow("29 February 2023") << "2023/2/29" << "2025/3/7" << "32+0" << "DOB day must range from 1 to 28"
                                      << "DOBdFld" << "bbb";
    QTest::newRow("test month 0") << "2024/5/5" << "2025/0/7" << "32+0" << "Test month must range from 1 to 12"
                                  << "DOTmFld" << "bbbtt";
    QTest::newRow("31 April") << "2024/5/5" << "2025/4/31" << "32+0" << "Test day must range from 1 to 30"
                              << "DOTdFld" << "bbbttt";
    QTest::newRow("test before birth") << "2024/5/5" << "2024/5/4" << "32+0"
                                       << "Date of Test must be later than Date of Birth" << "DOTyFld" << "bbbttt";
    QTest::newRow("bad dates come first") << "2024/5/5" << "2024/5/4" << "50+9"
                                          << "Date of Test must be later than Date of Birth" << "DOTyFld"
                                          << "bbbttt";
    // Then the gestational age, weeks before days.
    QTest::newRow("no weeks") << "2024/5/5" << "2025/3/7" << "0+3" << "Gestational age weeks must range from 20 to 44"
                              << "GAwFld" << "bbbtttw";
    QTest::newRow("19 weeks") << "2024/5/5" << "2025/3/7" << "19+6"
                              << "Gestational age weeks must range from 20 to 44" << "GAwFld" << "bbbtttw";
    QTest::newRow("45 weeks") << "2024/5/5" << "2025/3/7" << "45+0"
                              << "Gestational age weeks must range from 20 to 44" << "GAwFld" << "bbbtttw";
    QTest::newRow("weeks come before days") << "2024/5/5" << "2025/3/7" << "45+9"
                                            << "Gestational age weeks must range from 20 to 44" << "GAwFld"
                                            << "bbbtttw";
    QTest::newRow("7 days") << "2024/5/5" << "2025/3/7" << "32+7" << "Gestational age days must range from 0 to 6"
                            << "GAdFld" << "bbbtttwd";
    QTest::newRow("negative days") << "2024/5/5" << "2025/3/7" << "32+-1"
                                   << "Gestational age days must range from 0 to 6" << "GAdFld" << "bbbtttwd";
    // clang-format on
}

void tst_CorrectedAge::refusals()
{
    QFETCH(QString, birth);
    QFETCH(QString, test);
    QFETCH(QString, gestation);
    QFETCH(QString, message);
    QFETCH(QString, field);
    QFETCH(QString, read);

    const age::DateEntry b = parseDate(birth);
    const age::DateEntry t = parseDate(test);
    const age::Gestation g = parseGestation(gestation);
    QString readOrder;
    const age::CorrectionOutcome outcome = age::computeCorrectedAge(
        2025,
        [&](Field f) -> std::int64_t {
            switch (f) {
            case Field::DOBy: readOrder += 'b'; return b.year;
            case Field::DOBm: readOrder += 'b'; return b.month;
            case Field::DOBd: readOrder += 'b'; return b.day;
            case Field::DOTy: readOrder += 't'; return t.year;
            case Field::DOTm: readOrder += 't'; return t.month;
            case Field::DOTd: readOrder += 't'; return t.day;
            }
            return 0;
        },
        [&](GestationField f) {
            readOrder += f == GestationField::Weeks ? 'w' : 'd';
            return f == GestationField::Weeks ? g.weeks : g.days;
        },
        Term::Weeks40);

    QCOMPARE(showFailure(outcome), QStringLiteral("refused: ") + message);
    QCOMPARE(fieldName(outcome), field);
    QCOMPARE(readOrder, read);
}

void tst_CorrectedAge::acceptedDates_data()
{
    // clang-format off
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("asBirth");
    QTest::addColumn<bool>("asTest");

    QTest::newRow("ordinary") << "2024/5/10" << true << true;
    QTest::newRow("29 February 2024") << "2024/2/29" << true << true;
    QTest::newRow("29 February 2023") << "2023/2/29" << false << false;
    QTest::newRow("1 January 1900") << "1900/1/1" << true << true;
    QTest::newRow("31 December 1899") << "1899/12/31" << false << false;
    QTest::newRow("next year") << "2026/1/1" << false << true;
    QTest::newRow("month 13") << "2024/13/1" << false << false;
    QTest::newRow("day 0") << "2024/5/0" << false << false;
    QTest::newRow("empty") << "0/0/0" << false << false;
    // clang-format on
}

void tst_CorrectedAge::acceptedDates()
{
    QFETCH(QString, date);
    QFETCH(bool, asBirth);
    QFETCH(bool, asTest);
    QCOMPARE(age::isAcceptedBirthDate(2025, parseDate(date)), asBirth);
    QCOMPARE(age::isAcceptedTestDate(parseDate(date)), asTest);
}

void tst_CorrectedAge::summary()
{
    const age::DateEntry birth{2023, 11, 15};
    const age::DateEntry test{2024, 12, 2};
    const age::Gestation gestation{30, 4};
    const auto outcome = age::computeCorrectedAge(2025, birth, test, gestation, Term::Weeks40);
    const auto &c = std::get<age::Correction>(outcome);
    QCOMPARE(QString::fromStdString(age::correctionSummary(birth, test, gestation, Term::Weeks40, c)),
             QStringLiteral("Date of birth: 2023/11/15\n"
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

    // Without a corrected age the line says why, and the note follows.
    const age::DateEntry early{2024, 3, 1};
    const auto notDue = std::get<age::Correction>(
        age::computeCorrectedAge(2025, {2024, 1, 10}, early, {28, 0}, Term::Weeks40));
    const QString text = QString::fromStdString(
        age::correctionSummary({2024, 1, 10}, early, {28, 0}, Term::Weeks40, notDue));
    QVERIFY2(text.endsWith(QStringLiteral("Corrected age: not yet due\n"
                                          "Note: Not yet due: the date of testing is before the due date, so "
                                          "there is no corrected age.\n")),
             qPrintable(text));
}

void tst_CorrectedAge::wording_data()
{
    // clang-format off
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("weeks"); // the days alone, as weeks and days

    QTest::newRow("the example") << 1 << 2 << 3 << "1 year, 2 months, 3 days" << "0 weeks, 3 days";
    QTest::newRow("all zero") << 0 << 0 << 0 << "0 years, 0 months, 0 days" << "0 weeks, 0 days";
    QTest::newRow("all one") << 1 << 1 << 1 << "1 year, 1 month, 1 day" << "0 weeks, 1 day";
    QTest::newRow("one week") << 0 << 0 << 7 << "0 years, 0 months, 7 days" << "1 week, 0 days";
    QTest::newRow("largest") << 2 << 11 << 30 << "2 years, 11 months, 30 days" << "4 weeks, 2 days";
    QTest::newRow("twenty weeks") << 12 << 10 << 140 << "12 years, 10 months, 140 days" << "20 weeks, 0 days";
    // clang-format on
}

void tst_CorrectedAge::wording()
{
    QFETCH(int, years);
    QFETCH(int, months);
    QFETCH(int, days);
    QFETCH(QString, age);
    QFETCH(QString, weeks);
    QCOMPARE(QString::fromStdString(age::describeAge({years, months, days})), age);
    QCOMPARE(QString::fromStdString(age::describeWeeks(days)), weeks);
}

QTEST_APPLESS_MAIN(tst_CorrectedAge)
#include "tst_correctedage.moc"
