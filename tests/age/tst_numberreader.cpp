// The number reader turns any text into a 64-bit integer without failing.

#include "age/numberreader.h"
#include "support/testtable.h"

#include <QTest>

#include <cstdlib>

class tst_NumberReader : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void truncates_data();
    void truncates();
};

void tst_NumberReader::reads_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("value");

    // Each row of the "numberreader-reads" table becomes one case, named by the row, pairing raw
    // text bytes with the integer readNumber must give for them.
    for (const TestTableRow &row : readTestTable("numberreader-reads"))
        QTest::newRow(qPrintable(row.name)) << row.bytes("text") << row.number("value");
}

void tst_NumberReader::reads()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, value);
    // The view takes the array's full size rather than stopping at a zero byte, so any bytes after
    // an embedded zero still reach readNumber.
    QCOMPARE(age::readNumber(std::string_view(text.constData(), size_t(text.size()))), value);
}

void tst_NumberReader::truncates_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("result");

    // The value cell is text, so it is turned into a double here before the case is added.
    for (const TestTableRow &row : readTestTable("numberreader-truncates")) {
        // strtod reads "nan" too, and each other value exactly.
        const double value = std::strtod(row.bytes("value").constData(), nullptr);
        QTest::newRow(qPrintable(row.name)) << value << row.number("result");
    }
}

void tst_NumberReader::truncates()
{
    QFETCH(double, value);
    QFETCH(qint64, result);
    // Compares against the table's expected result, so the table alone sets how out-of-range or
    // non-number values come out.
    QCOMPARE(age::truncateToInt64(value), result);
}

QTEST_APPLESS_MAIN(tst_NumberReader)
#include "tst_numberreader.moc"
