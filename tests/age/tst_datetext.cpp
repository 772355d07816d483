// A whole date read from a pasted text, in the order of the user's locale, on
// the age library's own calendar.

#include "age/datetext.h"
#include "support/testtable.h"

#include <QTest>

Q_DECLARE_METATYPE(age::DateOrder)

namespace {

// The table's name of an order ("day-month-year").
age::DateOrder orderNamed(const QString &name)
{
    if (name == QLatin1String("day-month-year"))
        return age::DateOrder::DayMonthYear;
    if (name == QLatin1String("month-day-year"))
        return age::DateOrder::MonthDayYear;
    if (name != QLatin1String("year-month-day"))
        qFatal("no order named \"%s\"", qPrintable(name));
    return age::DateOrder::YearMonthDay;
}

// "2016/2/29", or "none" for a text that is not one whole date.
QString describe(const std::optional<age::DateEntry> &date)
{
    if (!date)
        return QStringLiteral("none");
    return QStringLiteral("%1/%2/%3").arg(date->year).arg(date->month).arg(date->day);
}

} // namespace

class tst_DateText : public QObject
{
    Q_OBJECT

private slots:
    void readsWholeDates_data();
    void readsWholeDates();
    void splitsDatesThatDoNotExist_data();
    void splitsDatesThatDoNotExist();
};

void tst_DateText::readsWholeDates_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<age::DateOrder>("order");
    QTest::addColumn<QString>("date");

    for (const TestTableRow &row : readTestTable("datetext-wholedates"))
        QTest::newRow(qPrintable(row.name)) << row.bytes("text") << orderNamed(row.text("order")) << row.text("date");
    // What a cell of the table cannot hold: the line break and the tab of a
    // copied table cell.
    QTest::newRow("line breaks and tabs around")
        << QByteArray("\t2016-02-29\r\n") << age::DateOrder::DayMonthYear << QStringLiteral("2016/2/29");
    QTest::newRow("line break inside") << QByteArray("2016-02-\n29") << age::DateOrder::DayMonthYear
                                       << QStringLiteral("none");
}

void tst_DateText::readsWholeDates()
{
    QFETCH(QByteArray, text);
    QFETCH(age::DateOrder, order);
    QFETCH(QString, date);

    const std::string_view view(text.constData(), size_t(text.size()));
    QCOMPARE(describe(age::readWholeDate(view, order)), date);
}

void tst_DateText::splitsDatesThatDoNotExist_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<age::DateOrder>("order");
    QTest::addColumn<QString>("date");

    // The numbers as written, for the rule to refuse with its own words.
    QTest::newRow("29 February 2015") << QByteArray("2015-02-29") << age::DateOrder::YearMonthDay
                                      << QStringLiteral("2015/2/29");
    QTest::newRow("month 13, day 40") << QByteArray("2016/13/40") << age::DateOrder::DayMonthYear
                                      << QStringLiteral("2016/13/40");
    QTest::newRow("31 April, day first") << QByteArray("31.04.2016") << age::DateOrder::DayMonthYear
                                         << QStringLiteral("2016/4/31");
    QTest::newRow("a real date") << QByteArray("03/04/2016") << age::DateOrder::MonthDayYear
                                 << QStringLiteral("2016/3/4");
    // What is not one whole date stays none.
    QTest::newRow("two-digit year") << QByteArray("29.02.15") << age::DateOrder::DayMonthYear << QStringLiteral("none");
    QTest::newRow("letters") << QByteArray("2016-Feb-29") << age::DateOrder::YearMonthDay << QStringLiteral("none");
}

void tst_DateText::splitsDatesThatDoNotExist()
{
    QFETCH(QByteArray, text);
    QFETCH(age::DateOrder, order);
    QFETCH(QString, date);

    const std::string_view view(text.constData(), size_t(text.size()));
    QCOMPARE(describe(age::splitWholeDate(view, order)), date);
}

QTEST_APPLESS_MAIN(tst_DateText)
#include "tst_datetext.moc"
