// The number reader turns any text into a 64-bit integer without failing.

#include "age/numberreader.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {
// The bounds that out-of-range values clamp to.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();
} // namespace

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

    // Reading never fails: empty text, text with no number, a second sign and "nan" all give 0.
    // Reading stops at the first character that cannot continue the number.
    QTest::newRow("empty") << QByteArray() << qint64(0);
    QTest::newRow("digits") << QByteArray("2025") << qint64(2025);
    QTest::newRow("leading zeros") << QByteArray("03") << qint64(3);
    QTest::newRow("fraction truncates") << QByteArray("3.9") << qint64(3);
    QTest::newRow("fraction 12.99") << QByteArray("12.99") << qint64(12);
    QTest::newRow("negative fraction toward zero") << QByteArray("-3.9") << qint64(-3);
    QTest::newRow("leading blanks and plus") << QByteArray("  +7") << qint64(7);
    QTest::newRow("stops at a letter") << QByteArray("12ab") << qint64(12);
    QTest::newRow("letters only") << QByteArray("abc") << qint64(0);
    QTest::newRow("two signs") << QByteArray("+-5") << qint64(0);
    QTest::newRow("sign alone") << QByteArray("-") << qint64(0);
    // An exponent is honoured, so 1e3 reads as 1000.
    QTest::newRow("exponent") << QByteArray("1e3") << qint64(1000);
    QTest::newRow("nan") << QByteArray("nan") << qint64(0);
    QTest::newRow("infinity") << QByteArray("inf") << kMax;
    QTest::newRow("minus infinity") << QByteArray("-inf") << kMin;
    // 2^63 is one more than the largest qint64, so it clamps to the largest value.
    QTest::newRow("just past the range") << QByteArray("9223372036854775808") << kMax;
    QTest::newRow("far past the range") << QByteArray("1e400") << kMax;
    QTest::newRow("far below the range") << QByteArray("-1e400") << kMin;
    QTest::newRow("400 digits") << QByteArray(400, '9') << kMax;
    QTest::newRow("too small to tell from zero") << QByteArray("1e-400") << qint64(0);
    // A 1 after 400 zeros reads as 0. The same digits with e800 make 1e399, which clamps to the
    // largest value.
    QTest::newRow("tiny without exponent") << QByteArray("0." + QByteArray(400, '0') + "1") << qint64(0);
    QTest::newRow("tiny with huge exponent") << QByteArray("0." + QByteArray(400, '0') + "1e800") << kMax;
    // The view has length 5, NUL included; reading stops at the NUL and gives 12.
    QTest::newRow("embedded NUL") << QByteArray("12\0"
                                                "34",
                                                5)
                                  << qint64(12);
}

void tst_NumberReader::reads()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, value);
    QCOMPARE(age::readNumber(std::string_view(text.constData(), size_t(text.size()))), value);
}

void tst_NumberReader::truncates_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("result");

    QTest::newRow("nan") << std::nan("") << qint64(0);
    QTest::newRow("2^63") << 9223372036854775808.0 << kMax;
    // Doubles just below 2^63 are 1024 apart, so the largest one below it is 2^63 - 1024, which
    // fits and converts exactly.
    QTest::newRow("largest below 2^63") << std::nextafter(9223372036854775808.0, 0.0) << qint64(9223372036854774784LL);
    QTest::newRow("-2^63") << -9223372036854775808.0 << kMin;
    QTest::newRow("below -2^63") << -1e19 << kMin;
    // Truncation goes toward zero, so -0.5 gives 0.
    QTest::newRow("-0.5") << -0.5 << qint64(0);
}

void tst_NumberReader::truncates()
{
    QFETCH(double, value);
    QFETCH(qint64, result);
    QCOMPARE(age::truncateToInt64(value), result);
}

QTEST_APPLESS_MAIN(tst_NumberReader)
#include "tst_numberreader.moc"
