// The age worked out as on a record form: rows worked by hand with their
// borrows, total months, exact days and decimal years; rounding to a month by
// each rule; and the plain-text report that Copy Results puts on the
// clipboard.

#include "age/agedetails.h"
#include "age/correctedage.h"
#include "support/agetext.h"

#include <QTest>

#include <cstdlib>

// This declaration is what lets the rounding rule serve as a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(age::MonthRounding)

namespace {

// A refusal stops the whole run with its message through qFatal, rather than letting the std::get
// below fail without saying why.
age::Subtraction work(const QString &birth, const QString &test)
{
    const age::WorkedOutcome outcome = age::workAge(2026, parseDate(birth), parseDate(test));
    if (const auto *failure = std::get_if<age::Failure>(&outcome))
        qFatal("refused: %s", age::word(failure->message).c_str());
    return std::get<age::Subtraction>(outcome);
}

} // namespace

class tst_AgeDetails : public QObject
{
    Q_OBJECT

private slots:
    void workedByHand_data();
    void workedByHand();
    void refusalsAreTheRules();
    void decimalYearsRoundToTheNearestHundredth_data();
    void decimalYearsRoundToTheNearestHundredth();
    void exactDaysFollowTheCalendar();
    void rounding_data();
    void rounding();
    void report();
};

void tst_AgeDetails::workedByHand_data()
{
    // clang-format off
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("test");
    // The letters can combine: "dm" expects both borrow flags set, and an empty string expects
    // neither.
    QTest::addColumn<QString>("borrows");  // d day column, m month column
    // The date is written as it stands after borrowing, so its day or month may run past the
    // calendar, as in 2025/7/40 or 2024/16/22.
    QTest::addColumn<QString>("borrowed"); // the date of testing after its borrows
    QTest::addColumn<QString>("age");
    // This is years times 12 plus months, so 10 years 5 months gives 125.
    QTest::addColumn<int>("totalMonths");
    QTest::addColumn<int>("exactDays");
    // The decimal years are exact days divided by 365.25, rounded and shown to two places.
    QTest::addColumn<QString>("decimalYears");

    // 24 - 10 = 14, 8 - 3 = 5, 10 years: 125 months. Days: 2015/3/10 to
    // 2025/3/10 is 3650 + 3 leap days (2016, 2020, 2024) = 3653; to 8/10 is
    // 31 + 30 + 31 + 30 + 31 = 153 more, then 14: 3820. 3820 / 365.25 = 10.458.
    QTest::newRow("no borrow") << "2015/3/10" << "2025/8/24" << "" << "2025/8/24" << "10/5/14" << 125 << 3820
                               << "10.46";
    // 10 < 20: 10 + 30 = 40 and month 8 becomes 7; 40 - 20 = 20, 7 - 3 = 4.
    // Days: 3653 to 2025/3/20, 31 + 30 + 31 + 30 = 122 to 7/20, 21 to 8/10:
    // 3796. 3796 / 365.25 = 10.393.
    QTest::newRow("day borrow") << "2015/3/20" << "2025/8/10" << "d" << "2025/7/40" << "10/4/20" << 124 << 3796
                                << "10.39";
    // 4 < 9: 4 + 12 = 16 and 2025 becomes 2024; 16 - 9 = 7, 22 - 10 = 12.
    // Days: 2015/9/10 to 2024/9/10 is 3285 + 3 = 3288; to 2025/4/10 is
    // 30 + 31 + 30 + 31 + 31 + 28 + 31 = 212 more, then 12: 3512.
    // 3512 / 365.25 = 9.615.
    QTest::newRow("month borrow") << "2015/9/10" << "2025/4/22" << "m" << "2024/16/22" << "9/7/12" << 115 << 3512
                                  << "9.62";
    // 10 < 25: 40, month 4 becomes 3; 3 < 9: 15, 2025 becomes 2024.
    // 40 - 25 = 15, 15 - 9 = 6, 2024 - 2015 = 9. Days: 3288 to 2024/9/25,
    // 30 + 31 + 30 + 31 + 31 + 28 = 181 to 2025/3/25, 16 to 4/10: 3485.
    // 3485 / 365.25 = 9.541.
    QTest::newRow("both borrows") << "2015/9/25" << "2025/4/10" << "dm" << "2024/15/40" << "9/6/15" << 114 << 3485
                                  << "9.54";
    // 13 < 29: 43, month 12 becomes 11; 43 - 29 = 14, 11 - 2 = 9. Days:
    // 1 to 2016/3/1, 3650 + 2 (2020, 2024) to 2026/3/1, 275 to 12/1, 12 to
    // 12/13: 3940. 3940 / 365.25 = 10.787.
    QTest::newRow("born on 29 February") << "2016/2/29" << "2026/12/13" << "d" << "2026/11/43" << "10/9/14" << 129
                                         << 3940 << "10.79";
    // 29 < 30: 59, month 2 becomes 1; 1 < 3: 13, 2024 becomes 2023.
    // 59 - 30 = 29, 13 - 3 = 10, 3 years. Days: 1095 to 2023/3/30, 306 to
    // 2024/1/30, 30 to 2/29: 1431. 1431 / 365.25 = 3.918.
    QTest::newRow("tested on 29 February") << "2020/3/30" << "2024/2/29" << "dm" << "2023/13/59" << "3/10/29" << 46
                                           << 1431 << "3.92";
    // A day borrow from January leaves month 0, which the month borrow then
    // makes 12: 5 + 30 = 35, 0 + 12 = 12, 2025 becomes 2024.
    QTest::newRow("day borrow from January") << "2024/1/20" << "2025/1/5" << "dm" << "2024/12/35" << "0/11/15" << 11
                                             << 351 << "0.96";
    // A test on the birth date itself is accepted rather than refused: no borrows, and every count
    // comes out zero.
    QTest::newRow("the same day") << "2024/5/10" << "2024/5/10" << "" << "2024/5/10" << "0/0/0" << 0 << 0 << "0.00";
    // clang-format on
}

void tst_AgeDetails::workedByHand()
{
    QFETCH(QString, birth);
    QFETCH(QString, test);
    QFETCH(QString, borrows);
    QFETCH(QString, borrowed);
    QFETCH(QString, age);
    QFETCH(int, totalMonths);
    QFETCH(int, exactDays);
    QFETCH(QString, decimalYears);

    const age::Subtraction worked = work(birth, test);
    QCOMPARE(showDate(worked.birth), birth);
    // The subtraction keeps both entered dates exactly as given; only borrowedTest carries the
    // borrows.
    QCOMPARE(showDate(worked.test), test);
    QCOMPARE(worked.daysBorrowed, borrows.contains(QLatin1Char('d')));
    QCOMPARE(worked.monthsBorrowed, borrows.contains(QLatin1Char('m')));
    QCOMPARE(showDate(worked.borrowedTest), borrowed);
    QCOMPARE(show(worked.age), age);
    // The rule's own answer is the same hand-worked age.
    QCOMPARE(show(std::get<age::Age>(age::computeAge(2026, parseDate(birth), parseDate(test)))), age);

    const age::AgeDetails details = age::ageDetails(worked);
    QCOMPARE(details.totalMonths, qint64(totalMonths));
    // The leftover days must equal the day part of the age string, so "10/5/14" gives section 2,
    // which is "14".
    QCOMPARE(QString::number(details.remainingDays), age.section(QLatin1Char('/'), 2, 2));
    QCOMPARE(details.exactDays, qint64(exactDays));
    QCOMPARE(QString::fromStdString(age::describeHundredths(details.decimalYearsHundredths)), decimalYears);
}

void tst_AgeDetails::refusalsAreTheRules()
{
    const age::WorkedOutcome before = age::workAge(2026, {2024, 5, 10}, {2024, 5, 9});
    // A test date one day before the birth date is reported against the test year field, even
    // though only the day differs.
    QCOMPARE(age::word(std::get<age::Failure>(before).message), "Date of Test must be later than Date of Birth");
    QCOMPARE(std::get<age::Failure>(before).field, age::Field::DOTy);
    const age::WorkedOutcome badDay = age::workAge(2026, {2023, 2, 29}, {2024, 5, 9});
    // 2023 is not a leap year, so 29 February is refused, with the error placed on the birth day
    // field.
    QCOMPARE(age::word(std::get<age::Failure>(badDay).message), "DOB day must range from 1 to 28");
    QCOMPARE(std::get<age::Failure>(badDay).field, age::Field::DOBd);
}

void tst_AgeDetails::decimalYearsRoundToTheNearestHundredth_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("years");

    // 1 / 365.25 = 0.0027; 2 / 365.25 = 0.0055.
    QTest::newRow("1 day") << 1 << "0.00";
    QTest::newRow("2 days") << 2 << "0.01";
    // 182 / 365.25 = 0.4983 and 183 / 365.25 = 0.5010: both 0.50.
    QTest::newRow("182 days") << 182 << "0.50";
    QTest::newRow("183 days") << 183 << "0.50";
    // 365 / 365.25 = 0.99932; 1461 days are exactly 4 years.
    QTest::newRow("365 days") << 365 << "1.00";
    QTest::newRow("1461 days") << 1461 << "4.00";
    // 3.65 / 365.25 would be a hundredth; 4 days is 0.01095, 5 days 0.01369.
    QTest::newRow("4 days") << 4 << "0.01";
    QTest::newRow("5 days") << 5 << "0.01";
    // 2 days short of 100 years of 365.25 days: 36523 / 365.25 = 99.9945.
    QTest::newRow("99.99") << 36523 << "99.99";
    // 36524 / 365.25 = 99.997, which rounds up to 100.00, and the text then takes three
    // whole-number digits.
    QTest::newRow("100.00") << 36524 << "100.00";
}

void tst_AgeDetails::decimalYearsRoundToTheNearestHundredth()
{
    QFETCH(int, days);
    QFETCH(QString, years);

    // Only birth and test are set, so the decimal years checked here must come from those two
    // dates alone.
    age::Subtraction worked;
    worked.birth = {2000, 1, 1};
    worked.test = age::addDays(worked.birth, days);
    QCOMPARE(QString::fromStdString(age::describeHundredths(age::ageDetails(worked).decimalYearsHundredths)), years);
}

// Day counts across the leap-year rules, and, over the day counts of ages up
// to 150 years, decimal years as the nearest hundredth of days / 365.25: never
// half a hundredth or more away.
void tst_AgeDetails::exactDaysFollowTheCalendar()
{
    QCOMPARE(age::daysSinceEpoch({1970, 1, 1}), qint64(0));
    QCOMPARE(age::daysSinceEpoch({1900, 1, 1}), qint64(-25567)); // 70 years of 365 days and 17 leap days before 1970
    // 2000 is divisible by 400 and so is a leap year: 1 + 31 + 29 = 61 days.
    QCOMPARE(age::daysBetween({1999, 12, 31}, {2000, 3, 1}), qint64(61));
    // 1900, like 2100 below, is divisible by 100 but not by 400, so it has no 29 February and the
    // gap is 1 day.
    QCOMPARE(age::daysBetween({1900, 2, 28}, {1900, 3, 1}), qint64(1));
    QCOMPARE(age::daysBetween({2100, 2, 28}, {2100, 3, 1}), qint64(1));
    // 400 Gregorian years hold 97 leap days: 400 × 365 + 97 = 146097.
    QCOMPARE(age::daysBetween({2000, 1, 1}, {2400, 1, 1}), qint64(146097));
    // This covers 0 to 54900 days. Each count must survive the round trip through addDays and
    // daysBetween before its decimal years are checked.
    for (std::int64_t days = 0; days <= 150 * 366; ++days) {
        age::Subtraction worked;
        worked.birth = {1900, 1, 1};
        worked.test = age::addDays(worked.birth, days);
        QCOMPARE(age::daysBetween(worked.birth, worked.test), days);
        const std::int64_t hundredths = age::ageDetails(worked).decimalYearsHundredths;
        // days / 365.25 * 100 - hundredths, times 1461.
        const std::int64_t off = days * 400 - hundredths * 1461;
        // |off| / 1461 is the error in hundredths, so the check fails at half a hundredth or more.
        // 1461 is odd, so an exact half cannot occur. For example, 2 days gives off = 800 - 1461 =
        // -661, and 1322 < 1461 passes.
        if (2 * std::abs(off) >= 1461)
            QFAIL(qPrintable(QStringLiteral("%1 days gave %2 hundredths").arg(days).arg(hundredths)));
    }
}

void tst_AgeDetails::rounding_data()
{
    // clang-format off
    QTest::addColumn<QString>("age");
    QTest::addColumn<age::MonthRounding>("rule");
    QTest::addColumn<QString>("rounded"); // years/months, empty for none

    // Three rules times six ages make eighteen rows. Under None every row expects an empty result,
    // meaning no rounded age at all.
    for (const auto &[rule, name] : {std::pair{age::MonthRounding::None, "none"},
                                     std::pair{age::MonthRounding::From15Days, "15 up"},
                                     std::pair{age::MonthRounding::From16Days, "16 up"}}) {
        const bool none = rule == age::MonthRounding::None;
        const bool from15 = rule == age::MonthRounding::From15Days;
        QTest::addRow("14 days, %s", name) << "10/9/14" << rule << (none ? "" : "10/9");
        // 15 days is the only age on which the two rules differ: it rounds up from 15 days but
        // stays put from 16.
        QTest::addRow("15 days, %s", name) << "10/9/15" << rule << (none ? "" : from15 ? "10/10" : "10/9");
        QTest::addRow("16 days, %s", name) << "10/9/16" << rule << (none ? "" : "10/10");
        // Up from 11 months carries into the year.
        QTest::addRow("11 months 16 days, %s", name) << "3/11/16" << rule << (none ? "" : "4/0");
        // 30 days rounds up under both rules, to 1 month.
        QTest::addRow("30 days, %s", name) << "0/0/30" << rule << (none ? "" : "0/1");
        QTest::addRow("0 days, %s", name) << "0/5/0" << rule << (none ? "" : "0/5");
    }
    // clang-format on
}

void tst_AgeDetails::rounding()
{
    QFETCH(QString, age);
    QFETCH(age::MonthRounding, rule);
    QFETCH(QString, rounded);

    // The date parser is reused here only to split "10/9/14" into three numbers, which are then
    // read as years, months and days.
    const age::DateEntry parts = parseDate(age);
    const std::optional<age::RoundedAge> result = age::roundToMonth({parts.year, parts.month, parts.day}, rule);
    // A missing result becomes an empty string, matching an empty expected column.
    QCOMPARE(result ? QStringLiteral("%1/%2").arg(result->years).arg(result->months) : QString(), rounded);
}

void tst_AgeDetails::report()
{
    QCOMPARE(QString::fromStdString(age::monthRoundingName(age::MonthRounding::From15Days)),
             QStringLiteral("to the nearest month: 15 days or more round up"));
    QCOMPARE(QString::fromStdString(age::monthRoundingName(age::MonthRounding::From16Days)),
             QStringLiteral("to the nearest month: 16 days or more round up"));

    const age::AgeDetails details = age::ageDetails(work(QStringLiteral("2016/2/29"), QStringLiteral("2026/12/13")));
    // The whole report is compared character for character, so the column spacing and the final
    // newline both matter. The rounded age stays at 9 months because 14 days is below 15.
    QCOMPARE(QString::fromStdString(age::ageDetailsReport(details, age::MonthRounding::From15Days)),
             QStringLiteral("                  Year  Month    Day\n"
                            "Date of testing   2026     12     13\n"
                            "After borrowing   2026     11     43\n"
                            "Date of birth     2016      2     29\n"
                            "Age                 10      9     14\n"
                            "\n"
                            "Day column: 13 + 30 = 43, borrowed from month 12 of the date of testing, which "
                            "becomes 11.\n"
                            "Month column: no borrow.\n"
                            "\n"
                            "Age: 10 years, 9 months, 14 days\n"
                            "Total months and days: 129 months, 14 days\n"
                            "Exact days: 3940 days\n"
                            "Decimal years: 10.79\n"
                            "Rounded age (to the nearest month: 15 days or more round up): 10 years, 9 months\n"
                            "Note: Publishers round differently: use the rule in the manual of the test being "
                            "scored.\n"));

    // Both borrows; no rounding; a grid without borrows has no borrowed row.
    const age::AgeDetails both = age::ageDetails(work(QStringLiteral("2015/9/25"), QStringLiteral("2025/4/10")));
    const QString text = QString::fromStdString(age::ageDetailsReport(both, age::MonthRounding::None));
    // With both borrows, the row after borrowing shows the month carried to 15 and the day to 40.
    QVERIFY2(text.contains(QStringLiteral("After borrowing   2024     15     40\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Day column: 10 + 30 = 40, borrowed from month 4 of the date of testing, "
                                          "which becomes 3.\n"
                                          "Month column: 3 + 12 = 15, borrowed from year 2025 of the date of "
                                          "testing, which becomes 2024.\n")),
             qPrintable(text));
    // With no rounding rule, the report ends with a plain "Rounding: none" line in place of a
    // rounded age and the note.
    QVERIFY2(text.endsWith(QStringLiteral("Decimal years: 9.54\nRounding: none\n")), qPrintable(text));
    QVERIFY(!QString::fromStdString(age::ageGrid(work(QStringLiteral("2015/3/10"), QStringLiteral("2025/8/24"))))
                 .contains(QStringLiteral("After borrowing")));
}

// The APPLESS variant creates no application object; these tests use no widgets.
QTEST_APPLESS_MAIN(tst_AgeDetails)
#include "tst_agedetails.moc"
