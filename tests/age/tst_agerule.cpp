// The age rule on its own: borrowing, month ends, leap days, and each refusal
// with its message, its field and the point at which reading stops.

#include "age/agerule.h"
#include "support/testtable.h"

#include <QTest>

#include <vector>

using age::Field;

// This declaration is what lets Field serve as a QTest data column in refusals_data.
Q_DECLARE_METATYPE(age::Field)

namespace {

age::DateEntry parse(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    // A missing part comes back as an empty string, and a part that is not a number also gives 0.
    // So "2024/5" reads as year 2024, month 5, day 0.
    return {parts.value(0).toLongLong(), parts.value(1).toLongLong(), parts.value(2).toLongLong()};
}

age::Outcome compute(qint64 currentYear, const QString &birth, const QString &test,
                     std::vector<Field> *readOrder = nullptr)
{
    const age::DateEntry b = parse(birth);
    const age::DateEntry t = parse(test);
    // The rule pulls each field through this callback. Logging every request in readOrder, where
    // one is given, shows the order in which fields are read and where reading stops.
    return age::computeAge(currentYear, [&](Field field) {
        if (readOrder)
            readOrder->push_back(field);
        return age::valueOf(field, b, t);
    });
}

// A field as the window's control calls it ("DOByFld").
Field fieldNamed(const QString &name)
{
    static const QHash<QString, Field> fields = {
        {QStringLiteral("DOByFld"), Field::DOBy}, {QStringLiteral("DOBmFld"), Field::DOBm},
        {QStringLiteral("DOBdFld"), Field::DOBd}, {QStringLiteral("DOTyFld"), Field::DOTy},
        {QStringLiteral("DOTmFld"), Field::DOTm}, {QStringLiteral("DOTdFld"), Field::DOTd},
    };
    // An unknown name in a table stops the run at once, rather than silently mapping to some
    // default field.
    if (!fields.contains(name))
        qFatal("no field named %s", qPrintable(name));
    return fields.value(name);
}

QString show(const age::Outcome &outcome)
{
    if (const auto *a = std::get_if<age::Age>(&outcome))
        return QStringLiteral("%1/%2/%3").arg(a->years).arg(a->months).arg(a->days);
    // A refusal becomes "refused: " followed by its message, so a table's age column can expect
    // either an age or a refusal.
    return QStringLiteral("refused: ") + QString::fromStdString(age::word(std::get<age::Failure>(outcome).message));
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

    // Each row of the named table becomes one data row, tagged with the row's name.
    for (const TestTableRow &row : readTestTable("agerule-borrowing"))
        QTest::newRow(qPrintable(row.name)) << row.text("birth") << row.text("test") << row.text("age");
}

void tst_AgeRule::borrowing()
{
    QFETCH(QString, birth);
    QFETCH(QString, test);
    QFETCH(QString, age);
    // 2025 is passed as the current year for every row.
    QCOMPARE(show(compute(2025, birth, test)), age);
}

void tst_AgeRule::refusals_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Field>("field");
    QTest::addColumn<int>("fieldsRead");

    for (const TestTableRow &row : readTestTable("agerule-refusals"))
        QTest::newRow(qPrintable(row.name)) << row.text("birth") << row.text("test") << row.text("message")
                                            << fieldNamed(row.text("field")) << int(row.number("fieldsRead"));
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
    // When there is no refusal, the failure message shows the age that came back instead.
    QVERIFY2(std::holds_alternative<age::Failure>(outcome), qPrintable(show(outcome)));
    const auto &failure = std::get<age::Failure>(outcome);
    QCOMPARE(QString::fromStdString(age::word(failure.message)), message);
    QCOMPARE(failure.field, field);

    // Fields are read in a fixed order, and none after the failing one.
    const std::vector<Field> allFields = {Field::DOBy, Field::DOBm, Field::DOBd, Field::DOTy, Field::DOTm, Field::DOTd};
    // The fields read must be exactly the first fieldsRead fields of the fixed order. For example,
    // 3 expects DOBy, DOBm and DOBd, and nothing after them.
    QCOMPARE(readOrder, std::vector<Field>(allFields.begin(), allFields.begin() + fieldsRead));
}

void tst_AgeRule::monthLength_data()
{
    QTest::addColumn<qint64>("year");
    QTest::addColumn<qint64>("month");
    QTest::addColumn<qint64>("days");

    for (const TestTableRow &row : readTestTable("agerule-monthlength"))
        QTest::newRow(qPrintable(row.name)) << row.number("year") << row.number("month") << row.number("days");
}

void tst_AgeRule::monthLength()
{
    QFETCH(qint64, year);
    QFETCH(qint64, month);
    QFETCH(qint64, days);
    // The day count for each year and month comes from the table, so leap-year cases are whatever
    // rows it holds.
    QCOMPARE(age::monthLength(year, month), days);
}

QTEST_APPLESS_MAIN(tst_AgeRule)
#include "tst_agerule.moc"
