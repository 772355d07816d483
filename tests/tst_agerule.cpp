// The age rule on its own: borrowing, month ends, leap days, and each refusal
// with its message, its field and the point at which reading stops.

#include "age/agerule.h"

#include <QTest>

#include <vector>

using age::Field;

Q_DECLARE_METATYPE(age::Field)

namespace {

age::DateEntry parse(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    return {parts.value(0).toLongLong(), parts.value(1).toLongLong(), parts.value(2).toLongLong()};
}

age::Outcome compute(qint64 currentYear, const QString &birth, const QString &test,
                     std::vector<Field> *readOrder = nullptr)
{
    const age::DateEntry b = parse(birth);
    const age::DateEntry t = parse(test);
    return age::computeAge(currentYear, [&](Field field) {
        if (readOrder)
            readOrder->push_back(field);
        return age::valueOf(field, b, t);
    });
}

QString show(const age::Outcome &outcome)
{
    if (const auto *a = std::get_if<age::Age>(&outcome))
        return QStringLiteral("%1/%2/%3").arg(a->years).arg(a->months).arg(a->days);
    return QStringLiteral("refused: ") + QString::fromStdString(std::get<age::Failure>(outcome).message);
}

} // namespace

class tst_AgeRule : public QObject
{
    Q_OBJECT

private slots:
    void borrowing_data();
    void borrowing();
    void refusals_data();
    void refusals();
    void monthLength_data();
    void monthLength();
};

void tst_AgeRule::borrowing_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("age");

    // clang-format off
    QTest::newRow("no borrow") << "2000/1/10" << "2010/5/20" << "10/4/10";
    QTest::newRow("borrow 30 days") << "2000/1/25" << "2010/5/20" << "10/3/25";
    QTest::newRow("borrow 12 months") << "2000/8/5" << "2010/3/10" << "9/7/5";
    QTest::newRow("borrow both") << "2000/8/25" << "2010/3/10" << "9/6/15";
    QTest::newRow("birthday") << "2010/5/15" << "2020/5/15" << "10/0/0";
    QTest::newRow("day before birthday") << "2010/5/15" << "2020/5/14" << "9/11/29";
    QTest::newRow("same day") << "2010/5/15" << "2010/5/15" << "0/0/0";
    QTest::newRow("31st to 1st of next month") << "2024/12/31" << "2025/1/1" << "0/0/0";
    QTest::newRow("Jan 31 to Mar 1") << "2000/1/31" << "2000/3/1" << "0/1/0";
    QTest::newRow("Jan 31 to Feb 28") << "2000/1/31" << "2000/2/28" << "0/0/27";
    QTest::newRow("Jan 31 to Mar 30") << "2000/1/31" << "2000/3/30" << "0/1/29";
    QTest::newRow("Mar 31 to May 1") << "2000/3/31" << "2000/5/1" << "0/1/0";
    QTest::newRow("30 days without borrow") << "2000/1/1" << "2000/1/31" << "0/0/30";
    QTest::newRow("test month falls to 0") << "2000/1/15" << "2001/1/10" << "0/11/25";
    QTest::newRow("leap-day birth, Feb 28") << "2004/2/29" << "2005/2/28" << "0/11/29";
    QTest::newRow("leap-day birth, Mar 1") << "2004/2/29" << "2005/3/1" << "1/0/2";
    QTest::newRow("2000 is a leap year") << "2000/2/29" << "2000/3/1" << "0/0/2";
    QTest::newRow("oldest birth year") << "1900/1/1" << "2025/3/7" << "125/2/6";
    QTest::newRow("birth in the current year") << "2025/1/1" << "2025/3/7" << "0/2/6";
    QTest::newRow("future test year") << "2000/1/1" << "2100/2/28" << "100/1/27";
    QTest::newRow("four-digit ceiling") << "1900/1/1" << "9999/12/31" << "8099/11/30";
    // clang-format on
}

void tst_AgeRule::borrowing()
{
    QFETCH(QString, birth);
    QFETCH(QString, test);
    QFETCH(QString, age);
    QCOMPARE(show(compute(2025, birth, test)), age);
}

void tst_AgeRule::refusals_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Field>("field");
    QTest::addColumn<int>("fieldsRead");

    // clang-format off
    QTest::newRow("birth year 1899") << "1899/5/5" << "2020/5/5" << "DOB year must range from 1900 to 2025"
                                     << Field::DOBy << 1;
    QTest::newRow("birth year after this year") << "2026/1/1" << "2026/5/5"
                                                << "DOB year must range from 1900 to 2025" << Field::DOBy << 1;
    QTest::newRow("empty birth year") << "0/0/0" << "2020/5/5" << "DOB year must range from 1900 to 2025"
                                      << Field::DOBy << 1;
    QTest::newRow("birth month 0") << "2000/0/5" << "2020/5/5" << "DOB month must range from 1 to 12"
                                   << Field::DOBm << 2;
    QTest::newRow("birth month 13") << "2000/13/5" << "2020/5/5" << "DOB month must range from 1 to 12"
                                    << Field::DOBm << 2;
    QTest::newRow("birth day 0") << "2000/5/0" << "2020/5/5" << "DOB day must range from 1 to 31"
                                 << Field::DOBd << 3;
    QTest::newRow("April 31") << "2000/4/31" << "2020/5/5" << "DOB day must range from 1 to 30" << Field::DOBd
                              << 3;
    QTest::newRow("Feb 29 in 2003") << "2003/2/29" << "2020/5/5" << "DOB day must range from 1 to 28"
                                    << Field::DOBd << 3;
    QTest::newRow("Feb 29 in 1900, a century") << "1900/2/29" << "2000/1/1"
                                               << "DOB day must range from 1 to 28" << Field::DOBd << 3;
    QTest::newRow("Feb 30 in 2000") << "2000/2/30" << "2020/5/5" << "DOB day must range from 1 to 29"
                                    << Field::DOBd << 3;
    QTest::newRow("test month 0") << "2000/5/5" << "2020/0/5" << "Test month must range from 1 to 12"
                                  << Field::DOTm << 5;
    QTest::newRow("test month 13") << "2000/5/5" << "2020/13/40" << "Test month must range from 1 to 12"
                                   << Field::DOTm << 5;
    QTest::newRow("June 31") << "2000/5/5" << "2001/6/31" << "Test day must range from 1 to 30" << Field::DOTd
                             << 6;
    QTest::newRow("Feb 29 in 2100, a century") << "2000/1/1" << "2100/2/29"
                                               << "Test day must range from 1 to 28" << Field::DOTd << 6;
    QTest::newRow("test day 0") << "2000/5/5" << "2020/5/0" << "Test day must range from 1 to 31" << Field::DOTd
                                << 6;
    QTest::newRow("one day before birth") << "2010/5/15" << "2010/5/14"
                                          << "Date of Test must be later than Date of Birth" << Field::DOTy << 6;
    QTest::newRow("one month before birth") << "2010/5/15" << "2010/4/15"
                                            << "Date of Test must be later than Date of Birth" << Field::DOTy << 6;
    QTest::newRow("test year 0") << "2010/5/15" << "0/6/1" << "Date of Test must be later than Date of Birth"
                                 << Field::DOTy << 6;
    QTest::newRow("birth check comes first") << "1800/13/40" << "0/13/40"
                                             << "DOB year must range from 1900 to 2025" << Field::DOBy << 1;
    // clang-format on
}

void tst_AgeRule::refusals()
{
    QFETCH(QString, birth);
    QFETCH(QString, test);
    QFETCH(QString, message);
    QFETCH(Field, field);
    QFETCH(int, fieldsRead);

    std::vector<Field> readOrder;
    const age::Outcome outcome = compute(2025, birth, test, &readOrder);
    QVERIFY2(std::holds_alternative<age::Failure>(outcome), qPrintable(show(outcome)));
    const auto &failure = std::get<age::Failure>(outcome);
    QCOMPARE(QString::fromStdString(failure.message), message);
    QCOMPARE(failure.field, field);

    // Fields are read in a fixed order, and none after the failing one.
    const std::vector<Field> allFields = {Field::DOBy, Field::DOBm, Field::DOBd, Field::DOTy, Field::DOTm, Field::DOTd};
    QCOMPARE(readOrder, std::vector<Field>(allFields.begin(), allFields.begin() + fieldsRead));
}

void tst_AgeRule::monthLength_data()
{
    QTest::addColumn<qint64>("year");
    QTest::addColumn<qint64>("month");
    QTest::addColumn<qint64>("days");

    QTest::newRow("January") << qint64(2023) << qint64(1) << qint64(31);
    QTest::newRow("April") << qint64(2023) << qint64(4) << qint64(30);
    QTest::newRow("February") << qint64(2023) << qint64(2) << qint64(28);
    QTest::newRow("February, leap") << qint64(2024) << qint64(2) << qint64(29);
    QTest::newRow("February 1900") << qint64(1900) << qint64(2) << qint64(28);
    QTest::newRow("February 2000") << qint64(2000) << qint64(2) << qint64(29);
    QTest::newRow("February 2100") << qint64(2100) << qint64(2) << qint64(28);
    QTest::newRow("December") << qint64(2023) << qint64(12) << qint64(31);
    QTest::newRow("no month 13") << qint64(2023) << qint64(13) << qint64(0);
}

void tst_AgeRule::monthLength()
{
    QFETCH(qint64, year);
    QFETCH(qint64, month);
    QFETCH(qint64, days);
    QCOMPARE(age::monthLength(year, month), days);
}

QTEST_APPLESS_MAIN(tst_AgeRule)
#include "tst_agerule.moc"
