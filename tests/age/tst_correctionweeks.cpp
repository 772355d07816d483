// The corrected age as infant testers count it: exact weeks and days from the
// date of birth and from the due date, a due date typed instead of the
// gestational age, the note for a child born less than 3 weeks early, and
// rounding the gestational age to whole weeks. Rows worked by hand, the day
// counts in the comments.

#include "age/correctedage.h"
#include "age/correctionreport.h"
#include "support/agetext.h"

#include <QTest>

using age::GestationRounding;
using age::Term;

Q_DECLARE_METATYPE(age::Term)
Q_DECLARE_METATYPE(age::GestationRounding)

namespace {

age::Correction correct(const QString &birth, const QString &test, const QString &gestation, Term term,
                        GestationRounding rounding = GestationRounding::Exact)
{
    const age::CorrectionOutcome outcome = age::computeCorrectedAge(2026, parseDate(birth), parseDate(test),
                                                                    parseGestation(gestation), term, rounding);
    if (!std::holds_alternative<age::Correction>(outcome))
        qFatal("refused %s to %s at %s", qPrintable(birth), qPrintable(test), qPrintable(gestation));
    return std::get<age::Correction>(outcome);
}

} // namespace

class tst_CorrectionWeeks : public QObject
{
    Q_OBJECT

private slots:
    void weeks_data();
    void weeks();
    void gestationFromDueDate_data();
    void gestationFromDueDate();
    void screeningThreshold_data();
    void screeningThreshold();
    void roundingToWholeWeeks_data();
    void roundingToWholeWeeks();
    void roundedToWholeWeeks_data();
    void roundedToWholeWeeks();
    void summary();
};

void tst_CorrectionWeeks::weeks_data()
{
    // clang-format off
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("gestation");
    QTest::addColumn<QString>("chronological");
    QTest::addColumn<QString>("chronologicalWeeks");
    QTest::addColumn<QString>("corrected");
    QTest::addColumn<QString>("correctedWeeks"); // empty: not yet due

    // The growth-chart example. 19 March to 11 June: 12 + 30 + 31 + 11 = 84
    // days, 12 weeks. 70 days short of term: due 28 May (12 + 30 + 28); 28 May
    // to 11 June is 3 + 11 = 14 days, 2 weeks, where the rule reads 13 days
    // (11 + 30 - 28).
    QTest::newRow("growth chart") << "2001/3/19" << "2001/6/11" << "30+0" << "0/2/22" << "12 weeks, 0 days"
                                  << "0/0/13" << "2 weeks, 0 days";
    // Across the end of February 2024: 31 January to 1 March is 29 + 1 = 30
    // days; due 21 days later, 21 February, and from it 8 + 1 = 9 days. The
    // rule gives 1 month 0 days (1 + 30 - 31) and 10 days (1 + 30 - 21).
    QTest::newRow("across a month end") << "2024/1/31" << "2024/3/1" << "37+0" << "0/1/0" << "4 weeks, 2 days"
                                        << "0/0/10" << "1 week, 2 days";
    // Born after term: both counts are from the date of birth. 10 May to
    // 1 August: 21 + 30 + 31 + 1 = 83 days.
    QTest::newRow("after term") << "2024/5/10" << "2024/8/1" << "41+2" << "0/2/21" << "11 weeks, 6 days"
                                << "0/2/21" << "11 weeks, 6 days";
    // Not yet due: 84 days short of term, due 3 April; 10 January to 1 March
    // is 21 + 29 + 1 = 51 days.
    QTest::newRow("not yet due") << "2024/1/10" << "2024/3/1" << "28+0" << "0/1/21" << "7 weeks, 2 days" << ""
                                 << "";
    // clang-format on
}

void tst_CorrectionWeeks::weeks()
{
    QFETCH(QString, birth);
    QFETCH(QString, test);
    QFETCH(QString, gestation);
    QFETCH(QString, chronological);
    QFETCH(QString, chronologicalWeeks);
    QFETCH(QString, corrected);
    QFETCH(QString, correctedWeeks);

    const age::Correction c = correct(birth, test, gestation, Term::Weeks40);
    QCOMPARE(show(c.chronological), chronological);
    QCOMPARE(QString::fromStdString(age::describeWeeks(c.chronologicalDays)), chronologicalWeeks);
    QCOMPARE(c.corrected ? show(*c.corrected) : QString(), corrected);
    QCOMPARE(c.correctedDays ? QString::fromStdString(age::describeWeeks(*c.correctedDays)) : QString(),
             correctedWeeks);
}

void tst_CorrectionWeeks::gestationFromDueDate_data()
{
    // clang-format off
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("due");
    QTest::addColumn<Term>("term");
    QTest::addColumn<QString>("gestation"); // empty when refused
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("field");         // of the refusal: 0 year, 1 month, 2 day

    // 20 March to 17 April: 11 + 17 = 28 days; 280 - 28 = 252, 36 weeks.
    QTest::newRow("across a month end") << "2024/3/20" << "2024/4/17" << Term::Weeks40 << "36+0" << "" << -1;
    // 15 November 2023 to 20 January 2024: 15 + 31 + 20 = 66; 214 = 30+4.
    QTest::newRow("across a year end") << "2023/11/15" << "2024/1/20" << Term::Weeks40 << "30+4" << "" << -1;
    // 20 December 2023 to 3 January 2024: 11 + 3 = 14; 266 - 14 = 252.
    QTest::newRow("year end, term 38") << "2023/12/20" << "2024/1/3" << Term::Weeks38 << "36+0" << "" << -1;
    // 20 January to 29 February 2024: 11 + 29 = 40; 240 = 34+2.
    QTest::newRow("due on 29 February") << "2024/1/20" << "2024/2/29" << Term::Weeks40 << "34+2" << "" << -1;
    // Due before the birth: 10 May back to 23 April is 17 days; 297 = 42+3.
    QTest::newRow("after term") << "2024/5/10" << "2024/4/23" << Term::Weeks40 << "42+3" << "" << -1;
    QTest::newRow("at term") << "2024/5/10" << "2024/5/10" << Term::Weeks40 << "40+0" << "" << -1;
    // From 10 May 2024 the range is 140 days on (21 + 30 + 31 + 31 + 27:
    // 27 September) and 34 days back (9 + 1 + 24: 6 April).
    QTest::newRow("20 weeks") << "2024/5/10" << "2024/9/27" << Term::Weeks40 << "20+0" << "" << -1;
    QTest::newRow("19 weeks 6 days") << "2024/5/10" << "2024/9/28" << Term::Weeks40 << ""
                                     << "Due date must range from 2024/4/6 to 2024/9/27" << 0;
    QTest::newRow("44 weeks 6 days") << "2024/5/10" << "2024/4/6" << Term::Weeks40 << "44+6" << "" << -1;
    QTest::newRow("45 weeks") << "2024/5/10" << "2024/4/5" << Term::Weeks40 << ""
                              << "Due date must range from 2024/4/6 to 2024/9/27" << 0;
    // Against a term of 38 the range moves 14 days earlier.
    QTest::newRow("45 weeks, term 38") << "2024/5/10" << "2024/3/22" << Term::Weeks38 << ""
                                       << "Due date must range from 2024/3/23 to 2024/9/13" << 0;
    // A French due date (DPA) is set at 41 weeks of amenorrhoea: the same 28
    // days before it read against 41 weeks give a week more, 287 - 28 = 259.
    QTest::newRow("term 41") << "2024/3/20" << "2024/4/17" << Term::Weeks41 << "37+0" << "" << -1;
    // Against 41 the range moves 7 days later: 287 - 314 = 27 days back
    // (10 May - 27: 13 April), 287 - 140 = 147 on (4 October).
    QTest::newRow("45 weeks, term 41") << "2024/5/10" << "2024/4/12" << Term::Weeks41 << ""
                                       << "Due date must range from 2024/4/13 to 2024/10/4" << 0;
    QTest::newRow("a year too late") << "2024/5/10" << "2025/5/10" << Term::Weeks40 << ""
                                     << "Due date must range from 2024/4/6 to 2024/9/27" << 0;
    QTest::newRow("no year") << "2024/5/10" << "0/5/10" << Term::Weeks40 << ""
                             << "Due date must range from 2024/4/6 to 2024/9/27" << 0;
    QTest::newRow("month 13") << "2024/5/10" << "2024/13/1" << Term::Weeks40 << ""
                              << "Due date month must range from 1 to 12" << 1;
    QTest::newRow("29 February 2025") << "2024/12/10" << "2025/2/29" << Term::Weeks40 << ""
                                      << "Due date day must range from 1 to 28" << 2;
    QTest::newRow("31 April") << "2024/3/10" << "2024/4/31" << Term::Weeks40 << ""
                              << "Due date day must range from 1 to 30" << 2;
    // clang-format on
}

void tst_CorrectionWeeks::gestationFromDueDate()
{
    QFETCH(QString, birth);
    QFETCH(QString, due);
    QFETCH(Term, term);
    QFETCH(QString, gestation);
    QFETCH(QString, message);
    QFETCH(int, field);

    const age::GestationOutcome outcome = age::gestationFromDueDate(parseDate(birth), parseDate(due), term);
    if (gestation.isEmpty()) {
        const auto *failure = std::get_if<age::DueDateFailure>(&outcome);
        QVERIFY(failure);
        QCOMPARE(QString::fromStdString(age::word(failure->message)), message);
        QCOMPARE(int(failure->field), field);
        return;
    }
    const auto *result = std::get_if<age::Gestation>(&outcome);
    QVERIFY(result);
    QCOMPARE(QStringLiteral("%1+%2").arg(result->weeks).arg(result->days), gestation);
    // Typed back as a gestational age, it gives the same due date.
    QCOMPARE(showDate(age::dueDateFor(parseDate(birth), *result, term)), due);
}

void tst_CorrectionWeeks::screeningThreshold_data()
{
    QTest::addColumn<QString>("gestation");
    QTest::addColumn<int>("daysEarly");
    QTest::addColumn<bool>("note");

    QTest::newRow("1 day early") << "39+6" << 1 << true;
    QTest::newRow("20 days early") << "37+1" << 20 << true;
    QTest::newRow("21 days early") << "37+0" << 21 << false;
    QTest::newRow("at term") << "40+0" << 0 << false;
    QTest::newRow("after term") << "40+1" << 0 << false;
}

void tst_CorrectionWeeks::screeningThreshold()
{
    QFETCH(QString, gestation);
    QFETCH(int, daysEarly);
    QFETCH(bool, note);

    // 10 May to 1 August 2024, far past any of these due dates.
    const age::Correction c = correct(QStringLiteral("2024/5/10"), QStringLiteral("2024/8/1"), gestation,
                                      Term::Weeks40);
    QCOMPARE(c.daysEarly, qint64(daysEarly));
    QCOMPARE(c.bornLessThan3WeeksEarly(), note);
    const std::optional<age::Message> text = age::screeningThresholdNote(c);
    QCOMPARE(text.has_value(), note);
    if (note) {
        QCOMPARE(QString::fromStdString(age::word(*text)),
                 QStringLiteral("Born less than 3 weeks early: some screening tools correct only for a child born "
                                "3 or more weeks early. The corrected age is shown all the same."));
        // The corrected age is still given.
        QVERIFY(c.corrected);
        QVERIFY(!(*c.corrected == c.chronological));
    }
    const std::string summary = age::correctionSummary(parseDate(QStringLiteral("2024/5/10")),
                                                       parseDate(QStringLiteral("2024/8/1")), parseGestation(gestation),
                                                       Term::Weeks40, c);
    QCOMPARE(QString::fromStdString(summary).contains(QStringLiteral("\nNote: Born less than 3 weeks early")), note);
}

void tst_CorrectionWeeks::roundingToWholeWeeks_data()
{
    // clang-format off
    QTest::addColumn<QString>("gestation");
    QTest::addColumn<GestationRounding>("rounding");
    QTest::addColumn<QString>("correctedFor");
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("corrected");
    QTest::addColumn<QString>("words"); // describeGestationRounding
#define ROUND "(4 days or more round up, 3 or fewer round down)"

    // Born 10 May 2024, tested 1 August 2024, term 40. The words name the
    // rounded gestational age and the weeks corrected for, 40 less it.
    // 36+3: 25 days short, due 4 June; 1 + 30 - 4 = 27, 7 - 6 = 1.
    QTest::newRow("3 days, exact") << "36+3" << GestationRounding::Exact << "36+3" << "2024/6/4" << "0/1/27"
                                   << "no";
    // Rounded down to 36+0: 28 days, due 7 June; 31 - 7 = 24, 7 - 6 = 1.
    QTest::newRow("3 days, rounded") << "36+3" << GestationRounding::ToWholeWeeks << "36+0" << "2024/6/7"
                                     << "0/1/24" << "yes, gestational age taken as 36 weeks " ROUND "; corrected for 4 weeks";
    // 36+4: 24 days, due 3 June; 31 - 3 = 28, 7 - 6 = 1.
    QTest::newRow("4 days, exact") << "36+4" << GestationRounding::Exact << "36+4" << "2024/6/3" << "0/1/28"
                                   << "no";
    // Rounded up to 37+0: 21 days, due 31 May; 31 - 31 = 0, 7 - 5 = 2.
    QTest::newRow("4 days, rounded") << "36+4" << GestationRounding::ToWholeWeeks << "37+0" << "2024/5/31"
                                     << "0/2/0" << "yes, gestational age taken as 37 weeks " ROUND "; corrected for 3 weeks";
    QTest::newRow("whole weeks stay") << "36+0" << GestationRounding::ToWholeWeeks << "36+0" << "2024/6/7"
                                      << "0/1/24" << "yes, gestational age taken as 36 weeks " ROUND "; corrected for 4 weeks";
    // Up past term: 39+5 becomes 40+0, so there is nothing to correct.
    QTest::newRow("up to term") << "39+5" << GestationRounding::ToWholeWeeks << "40+0" << "2024/5/10" << "0/2/21"
                                << "yes, gestational age taken as 40 weeks " ROUND "; corrected for 0 weeks";
#undef ROUND
    // clang-format on
}

void tst_CorrectionWeeks::roundingToWholeWeeks()
{
    QFETCH(QString, gestation);
    QFETCH(GestationRounding, rounding);
    QFETCH(QString, correctedFor);
    QFETCH(QString, due);
    QFETCH(QString, corrected);
    QFETCH(QString, words);

    const age::Correction c = correct(QStringLiteral("2024/5/10"), QStringLiteral("2024/8/1"), gestation, Term::Weeks40,
                                      rounding);
    QCOMPARE(c.gestationRounded, rounding == GestationRounding::ToWholeWeeks);
    QCOMPARE(QStringLiteral("%1+%2").arg(c.correctedFor.weeks).arg(c.correctedFor.days), correctedFor);
    QCOMPARE(showDate(c.dueDate), due);
    QVERIFY(c.corrected);
    QCOMPARE(show(*c.corrected), corrected);
    QCOMPARE(QString::fromStdString(age::describeGestationRounding(c)), words);
}

void tst_CorrectionWeeks::roundedToWholeWeeks_data()
{
    QTest::addColumn<QString>("gestation");
    QTest::addColumn<QString>("rounded");

    // The option's caption says "4 days or more up, 3 or fewer down": each
    // day of a week, and the ends of the range.
    QTest::newRow("36+0") << "36+0"
                          << "36+0";
    QTest::newRow("36+1") << "36+1"
                          << "36+0";
    QTest::newRow("36+2") << "36+2"
                          << "36+0";
    QTest::newRow("36+3") << "36+3"
                          << "36+0";
    QTest::newRow("36+4") << "36+4"
                          << "37+0";
    QTest::newRow("36+5") << "36+5"
                          << "37+0";
    QTest::newRow("36+6") << "36+6"
                          << "37+0";
    QTest::newRow("20+3") << "20+3"
                          << "20+0";
    QTest::newRow("44+4") << "44+4"
                          << "45+0";
}

void tst_CorrectionWeeks::roundedToWholeWeeks()
{
    QFETCH(QString, gestation);
    QFETCH(QString, rounded);

    const age::Gestation result = age::roundedToWholeWeeks(parseGestation(gestation));
    QCOMPARE(QStringLiteral("%1+%2").arg(result.weeks).arg(result.days), rounded);
}

// Copy Results for the growth-chart example, rounded: every line, in order.
void tst_CorrectionWeeks::summary()
{
    const age::DateEntry birth{2001, 3, 19};
    const age::DateEntry test{2001, 6, 11};
    const age::Gestation gestation{30, 4};
    // As typed, 30+4 is 66 days short of term: due 24 May (12 + 30 + 24),
    // the due date the window shows. It rounds to 31 weeks: 63 days short,
    // due 21 May (12 + 30 + 21), which the correction counts from; the
    // corrected age 11 + 30 - 21 = 20 days, 21 days in the calendar (10 + 11).
    const age::Correction c = correct(QStringLiteral("2001/3/19"), QStringLiteral("2001/6/11"), QStringLiteral("30+4"),
                                      Term::Weeks40, GestationRounding::ToWholeWeeks);
    QCOMPARE(QString::fromStdString(age::correctionSummary(birth, test, gestation, Term::Weeks40, c)),
             QStringLiteral("Date of birth: 2001/3/19\n"
                            "Date of testing: 2001/6/11\n"
                            "Gestational age at birth: 30 weeks, 4 days\n"
                            "Rounded to whole weeks: yes, gestational age taken as 31 weeks (4 days or more round "
                            "up, 3 or fewer round down); corrected for 9 weeks\n"
                            "Term: 40 weeks\n"
                            "Due date: 2001/5/24\n"
                            "Due date counted from (rounded to whole weeks): 2001/5/21\n"
                            "Born early by: 9 weeks, 0 days\n"
                            "Chronological age: 0 years, 2 months, 22 days\n"
                            "Chronological age in weeks: 12 weeks, 0 days\n"
                            "Corrected age: 0 years, 0 months, 20 days\n"
                            "Corrected age in weeks: 3 weeks, 0 days\n"));

    // Rounding 36+0 moves nothing: one due date, 28 days on (21 + 7).
    const age::Correction whole = correct(QStringLiteral("2024/5/10"), QStringLiteral("2024/8/1"),
                                          QStringLiteral("36+0"), Term::Weeks40, GestationRounding::ToWholeWeeks);
    const QString text = QString::fromStdString(
        age::correctionSummary({2024, 5, 10}, {2024, 8, 1}, {36, 0}, Term::Weeks40, whole));
    QVERIFY2(text.contains(QStringLiteral("\nTerm: 40 weeks\nDue date: 2024/6/7\nBorn early by: 4 weeks, 0 days\n")),
             qPrintable(text));
}

QTEST_APPLESS_MAIN(tst_CorrectionWeeks)
#include "tst_correctionweeks.moc"
