// The age rule over every valid date of birth from 1900-01-01 to the end of the
// current year (2026 at least), each against a spread of test dates: the same
// day, the days around it, month ends, leap days and the far future. QDate is
// the calendar the rule is held against; the expected age is counted another
// way, as whole months elapsed plus the days since the last "month day".

#include "age/agedetails.h"
#include "age/agerule.h"

#include <QDate>
#include <QTest>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int kFirstYear = 1900;

int lastYear()
{
    // Read once: the clock costs far more than the rule.
    static const int year = std::max(2026, QDate::currentDate().year());
    return year;
}

age::DateEntry entry(QDate date)
{
    return {date.year(), date.month(), date.day()};
}

age::Outcome ageOf(QDate birth, QDate test)
{
    return age::computeAge(lastYear(), entry(birth), entry(test));
}

// The age as whole months elapsed (one fewer while the day of the month has
// not come round, which is when 30 days are borrowed) and the days left over.
// None for a test date before the birth date.
std::optional<age::Age> expectedAge(QDate birth, QDate test)
{
    if (test < birth)
        return std::nullopt;
    const bool borrow = test.day() < birth.day();
    const qint64 months = (qint64(test.year()) * 12 + test.month()) - (qint64(birth.year()) * 12 + birth.month())
                          - (borrow ? 1 : 0);
    return age::Age{months / 12, months % 12, test.day() - birth.day() + (borrow ? 30 : 0)};
}

QString show(const age::Outcome &outcome)
{
    if (const auto *a = std::get_if<age::Age>(&outcome))
        return QStringLiteral("%1y %2m %3d").arg(a->years).arg(a->months).arg(a->days);
    const auto &failure = std::get<age::Failure>(outcome);
    return QStringLiteral("refused (field %1): %2")
        .arg(int(failure.field))
        .arg(QString::fromStdString(age::word(failure.message)));
}

QString describe(QDate birth, QDate test, const age::Outcome &outcome)
{
    return QStringLiteral("birth %1, test %2: %3")
        .arg(birth.toString(Qt::ISODate), test.toString(Qt::ISODate), show(outcome));
}

QDate lastOfMonth(QDate date)
{
    return QDate(date.year(), date.month(), date.daysInMonth());
}

// The 29th of February on or after (step +1) or before (step -1) a date.
QDate leapDayFrom(QDate date, int step)
{
    for (int year = date.year();; year += step) {
        const QDate leapDay(year, 2, 29);
        if (leapDay.isValid() && (step > 0 ? leapDay >= date : leapDay < date))
            return leapDay;
    }
}

// Test dates around a birth date: before it (refused), on it, and after it at
// the points where borrowing changes.
std::vector<QDate> spreadFor(QDate birth)
{
    std::vector<QDate> dates = {
        birth,
        birth.addDays(-1),
        birth.addDays(1),
        birth.addDays(-31),
        birth.addMonths(-1),
        birth.addYears(-1),
        birth.addMonths(1),
        birth.addMonths(1).addDays(-1),
        birth.addMonths(11),
        birth.addYears(1).addDays(-1),
        birth.addYears(1),
        birth.addYears(100),
        lastOfMonth(birth),
        lastOfMonth(birth.addMonths(1)),
        lastOfMonth(birth.addMonths(-1)),
        QDate(birth.year(), birth.month(), 1),
        QDate(birth.year(), birth.month(), 1).addMonths(1),
        QDate(birth.year(), 12, 31),
        QDate(birth.year() + 1, 1, 1),
        QDate(birth.year(), 2, 1).addMonths(1).addDays(-1), // last day of February
        QDate(birth.year() + 1, 3, 1).addDays(-1),
        leapDayFrom(birth, +1),
        leapDayFrom(birth, -1),
        QDate(2000, 2, 29),
        QDate(2100, 2, 28),
        QDate(2100, 3, 1),
        QDate(2400, 2, 29),
        QDate(kFirstYear, 1, 1),
        QDate(9999, 12, 31),
    };
    dates.erase(std::remove_if(dates.begin(), dates.end(), [](QDate d) { return !d.isValid(); }), dates.end());
    return dates;
}

// Test dates in calendar order from just before a birth date on: every day for
// five weeks, every day around one later month end (a different one for each
// birth date, so that together they cover every kind of month end), then a
// stride through the following centuries, then the last date a field can hold.
std::vector<QDate> advancingWalkFor(QDate birth, int index)
{
    std::vector<QDate> dates;
    for (int offset = -2; offset <= 35; ++offset)
        dates.push_back(birth.addDays(offset));
    const QDate monthEnd = lastOfMonth(birth.addMonths(2 + index % 48));
    for (int offset = -3; offset <= 3; ++offset)
        dates.push_back(monthEnd.addDays(offset));
    for (QDate date = monthEnd.addDays(4); date.year() <= 2150; date = date.addDays(1201))
        dates.push_back(date);
    dates.push_back(QDate(9999, 12, 31));
    return dates;
}

// What is wrong with the worked subtraction of an accepted pair, or nothing:
// its age is the one counted in whole months, its borrows are taken exactly
// when a column needs one and rebuild the borrowed row from the date of
// testing, each column of the age is that row less the date of birth, and
// total months and days and the exact day count agree with QDate's calendar.
QString workedFault(QDate birth, QDate test, const age::Age &expected)
{
    const age::WorkedOutcome outcome = age::workAge(lastYear(), entry(birth), entry(test));
    const auto *worked = std::get_if<age::Subtraction>(&outcome);
    if (!worked)
        return QStringLiteral("workAge refused what computeAge accepted");
    if (!(worked->age == expected))
        return QStringLiteral("workAge gave ") + show(worked->age);
    if (worked->daysBorrowed != (test.day() < birth.day()))
        return QStringLiteral("day borrow %1").arg(worked->daysBorrowed);
    const qint64 monthAfterDayBorrow = test.month() - (worked->daysBorrowed ? 1 : 0);
    if (worked->monthsBorrowed != (monthAfterDayBorrow < birth.month()))
        return QStringLiteral("month borrow %1").arg(worked->monthsBorrowed);
    const age::DateEntry rebuilt{test.year() - (worked->monthsBorrowed ? 1 : 0),
                                 monthAfterDayBorrow + (worked->monthsBorrowed ? age::kBorrowedMonths : 0),
                                 test.day() + (worked->daysBorrowed ? age::kBorrowedDays : 0)};
    if (!(worked->borrowedTest == rebuilt))
        return QStringLiteral("borrowed row %1/%2/%3")
            .arg(worked->borrowedTest.year)
            .arg(worked->borrowedTest.month)
            .arg(worked->borrowedTest.day);
    const age::Age columns{rebuilt.year - birth.year(), rebuilt.month - birth.month(), rebuilt.day - birth.day()};
    if (!(columns == expected))
        return QStringLiteral("columns give ") + show(columns);
    const age::AgeDetails details = age::ageDetails(*worked);
    if (details.totalMonths != expected.years * 12 + expected.months || details.remainingDays != expected.days)
        return QStringLiteral("%1 months %2 days").arg(details.totalMonths).arg(details.remainingDays);
    if (details.exactDays != birth.daysTo(test))
        return QStringLiteral("%1 exact days").arg(details.exactDays);
    return QString();
}

bool isBefore(const age::Age &a, const age::Age &b)
{
    return std::tie(a.years, a.months, a.days) < std::tie(b.years, b.months, b.days);
}

} // namespace

// QVERIFY2 builds its message even when the check passes; these checks run
// millions of times, so the message is built only on failure.
#define SWEEP_CHECK(condition, message)                                                                                \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            QFAIL(qPrintable(QStringLiteral(#condition " failed: ") + (message)));                                     \
    } while (false)

class tst_AgeSweep : public QObject
{
    Q_OBJECT

private slots:
    void everyBirthDate_data();
    void everyBirthDate();
    void monthEndsFollowTheCalendar_data();
    void monthEndsFollowTheCalendar();
};

void tst_AgeSweep::everyBirthDate_data()
{
    QTest::addColumn<int>("fromYear");
    QTest::addColumn<int>("toYear");
    for (int year = kFirstYear; year <= lastYear(); year += 10) {
        const int to = std::min(year + 9, lastYear());
        QTest::addRow("%d-%d", year, to) << year << to;
    }
}

// For each birth date: the spread of test dates is refused exactly when it
// lies before the birth date, and otherwise gives the expected age within its
// ranges, worked out with the borrows that rebuild it; along the advancing walk the age never goes down.
void tst_AgeSweep::everyBirthDate()
{
    QFETCH(int, fromYear);
    QFETCH(int, toYear);

    const std::string beforeBirth = "Date of Test must be later than Date of Birth";
    int index = 0;
    for (QDate birth(fromYear, 1, 1); birth.year() <= toYear; birth = birth.addDays(1), ++index) {
        for (const QDate test : spreadFor(birth)) {
            const age::Outcome outcome = ageOf(birth, test);
            const std::optional<age::Age> expected = expectedAge(birth, test);
            if (!expected) {
                const auto *failure = std::get_if<age::Failure>(&outcome);
                SWEEP_CHECK(failure && age::word(failure->message) == beforeBirth && failure->field == age::Field::DOTy,
                            describe(birth, test, outcome));
                continue;
            }
            const auto *result = std::get_if<age::Age>(&outcome);
            SWEEP_CHECK(result, describe(birth, test, outcome));
            SWEEP_CHECK(result->years >= 0 && result->months >= 0 && result->months <= 11 && result->days >= 0
                            && result->days <= 30,
                        describe(birth, test, outcome));
            SWEEP_CHECK(result->days < 30 || test.day() >= birth.day(), describe(birth, test, outcome));
            SWEEP_CHECK(*result == *expected,
                        describe(birth, test, outcome) + QStringLiteral(", expected ") + show(*expected));
            const QString fault = workedFault(birth, test, *expected);
            SWEEP_CHECK(fault.isEmpty(), describe(birth, test, outcome) + QStringLiteral(": ") + fault);
        }

        std::optional<age::Age> previous;
        QDate previousTest;
        for (const QDate test : advancingWalkFor(birth, index)) {
            const age::Outcome outcome = ageOf(birth, test);
            const auto *result = std::get_if<age::Age>(&outcome);
            // Refusals come only before the first accepted date; after it the
            // age only stays or grows.
            SWEEP_CHECK(result || !previous, describe(birth, test, outcome) + QStringLiteral(" after ")
                                                 + previousTest.toString(Qt::ISODate) + QStringLiteral(" gave ")
                                                 + show(*previous));
            if (!result)
                continue;
            SWEEP_CHECK(!previous || !isBefore(*result, *previous),
                        describe(birth, test, outcome) + QStringLiteral(" but ") + previousTest.toString(Qt::ISODate)
                            + QStringLiteral(" gave ") + show(*previous));
            previous = *result;
            previousTest = test;
        }
        SWEEP_CHECK(previous, QStringLiteral("birth %1: no test date accepted").arg(birth.toString(Qt::ISODate)));
    }
}

void tst_AgeSweep::monthEndsFollowTheCalendar_data()
{
    QTest::addColumn<bool>("asBirth");
    QTest::newRow("date of birth") << true;
    QTest::newRow("date of testing") << false;
}

// The day after each month's last day is refused, naming that month's length,
// and the last day itself is accepted: for every birth month of the sweep and
// for test months up to 2500.
void tst_AgeSweep::monthEndsFollowTheCalendar()
{
    QFETCH(bool, asBirth);

    const int toYear = asBirth ? lastYear() : 2500;
    const QDate earliestBirth(kFirstYear, 1, 1);
    for (int year = kFirstYear; year <= toYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const QDate last = lastOfMonth(QDate(year, month, 1));
            const age::DateEntry dayAfter{year, month, last.day() + 1};
            const age::Outcome tooFar = asBirth ? age::computeAge(lastYear(), dayAfter, entry(last))
                                                : age::computeAge(lastYear(), entry(earliestBirth), dayAfter);
            const std::string expected = (asBirth ? "DOB" : "Test") + std::string(" day must range from 1 to ")
                                         + std::to_string(last.day());
            const age::Field expectedField = asBirth ? age::Field::DOBd : age::Field::DOTd;
            const auto *failure = std::get_if<age::Failure>(&tooFar);
            SWEEP_CHECK(failure && age::word(failure->message) == expected && failure->field == expectedField,
                        QStringLiteral("%1-%2 day %3: ").arg(year).arg(month).arg(last.day() + 1) + show(tooFar));

            const age::Outcome lastDay = asBirth ? age::computeAge(lastYear(), entry(last), entry(last))
                                                 : age::computeAge(lastYear(), entry(earliestBirth), entry(last));
            SWEEP_CHECK(std::holds_alternative<age::Age>(lastDay),
                        last.toString(Qt::ISODate) + QStringLiteral(": ") + show(lastDay));
        }
    }
}

QTEST_APPLESS_MAIN(tst_AgeSweep)
#include "tst_agesweep.moc"
