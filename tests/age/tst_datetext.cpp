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

QTEST_APPLESS_MAIN(tst_DateText)
#include "tst_datetext.moc"
