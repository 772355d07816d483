// The class list read as a stream: the same output however the input is cut
// into pieces (inside a field, a CRLF, the byte-order mark or a UTF-8
// sequence), nothing written for a list that cannot be read, rows written
// while the rest is still to come, and what a problem past the first row
// does. The expected outputs are the hand-worked files of tests/data/classlist
// and rows copied from them.

#include "age/agedetails.h"
#include "age/classlist.h"
#include "batch/classlistcsv.h"

#include <QDate>
#include <QFile>
#include <QTest>

#include <optional>

namespace {

const QString kData = QStringLiteral(TEMPELLO_CLASSLIST_DATA);

std::string_view view(const QByteArray &bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

QByteArray dataFile(const QString &name)
{
    QFile file(kData + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QByteArray bytes = file.readAll();
    // The files stand for the current year as @YEAR@, as check_batch.sh does.
    return bytes.replace("@YEAR@", QByteArray::number(QDate::currentDate().year()));
}

struct Streamed
{
    QByteArray output;
    batch::ClassListStatus status;
    QString problem;
    // How many bytes the sink had taken when the last piece went in, before
    // finish().
    qsizetype beforeFinish = 0;
};

// The input fed in pieces: cut at the given places, then in pieces of
// `piece` bytes. A small buffer, so that the output is handed on often.
Streamed stream(const QByteArray &input, const batch::ClassListOptions &options, qsizetype piece,
                std::optional<qsizetype> cut = std::nullopt, std::size_t bufferSize = 16)
{
    Streamed streamed;
    batch::ClassListStream run(
        options, QDate::currentDate().year(),
        [&](std::string_view bytes) {
            streamed.output.append(bytes.data(), qsizetype(bytes.size()));
            return true;
        },
        bufferSize);
    qsizetype at = 0;
    if (cut) {
        run.feed(view(input.left(*cut)));
        at = *cut;
    }
    for (; at < input.size(); at += piece)
        run.feed(view(input.mid(at, piece)));
    streamed.beforeFinish = streamed.output.size();
    streamed.status = run.finish();
    streamed.problem = QString::fromStdString(run.problem());
    return streamed;
}

batch::ClassListOptions optionsOf(const QString &order, const QString &testDate, char delimiter)
{
    batch::ClassListOptions options;
    options.testDate = testDate.toStdString();
    if (order == QLatin1String("dmy"))
        options.order = age::DateOrder::DayMonthYear;
    if (delimiter != 0)
        options.delimiter = delimiter;
    return options;
}

const QString kQuote = QStringLiteral("a quote is out of place (a quoted field must end in a quote, and a quote "
                                      "inside one is written twice)");

// A header and two rows whose results are copied from basic.out.
const QByteArray kHeader = "Name,Date of birth,Date of testing\n";
const QByteArray kResultHeader = "Name,Date of birth,Date of testing,Years,Months,Days,Total months,Remaining "
                                 "days,Exact days,Decimal years,Corrected years,Corrected months,Corrected "
                                 "days,Notes,Error\n";
const QByteArray kAnn = "Ann,2016-02-29,2026-12-13\n";
const QByteArray kAnnOut = "Ann,2016-02-29,2026-12-13,10,9,14,129,14,3940,10.79,,,,,\n";
const QByteArray kGus = "Gus,2016/2/29,2026/2/28\n";
const QByteArray kGusOut = "Gus,2016/2/29,2026/2/28,9,11,29,119,29,3652,10.00,,,,,\n";

} // namespace

class tst_ClassListStream : public QObject
{
    Q_OBJECT

private slots:
    void sameInAnyPieces_data();
    void sameInAnyPieces();
    void problemsPastTheFirstRow_data();
    void problemsPastTheFirstRow();
    void nothingWrittenForAnUnreadableList_data();
    void nothingWrittenForAnUnreadableList();
    void writesWhileReading();
    void plainDatesReadAsAnyDate_data();
    void plainDatesReadAsAnyDate();
    void figuresAsTheAgeLibraryWritesThem();
};

void tst_ClassListStream::sameInAnyPieces_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("testDate");
    QTest::addColumn<char>("delimiter");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("problem");

    const QString none;
    QTest::newRow("refusals, short row, corrected ages, empty lines")
        << "basic.csv" << none << none << char(0) << "basic.out" << 1 << none;
    QTest::newRow("hand-worked pairs") << "rule.csv" << none << none << char(0) << "rule.out" << 0 << none;
    QTest::newRow("mark, semicolons, CRLF, quoted line break, two-byte letter")
        << "semicolons.csv" << none << none << char(0) << "semicolons.out" << 0 << none;
    QTest::newRow("day first, one date of testing") << "dayfirst.csv"
                                                    << "dmy"
                                                    << "02.03.2026" << char(0) << "dayfirst.out" << 0 << none;
    QTest::newRow("tabs") << "tab.csv" << none << none << '\t' << "tab.out" << 0 << none;
    QTest::newRow("missing column") << "missingcolumn.csv" << none << none << char(0) << "empty.out" << 2
                                    << "No column of dates of birth: name one \"date of birth\", \"birth\" or \"DOB\"";
    QTest::newRow("Latin-1") << "latin1.csv" << none << none << char(0) << "empty.out" << 2
                             << "it is not UTF-8 text: save it as CSV UTF-8";
    QTest::newRow("NUL byte") << "binary.csv" << none << none << char(0) << "empty.out" << 2 << "it is not a text file";
    QTest::newRow("no rows") << "norows.csv" << none << none << char(0) << "empty.out" << 2 << "it has no rows";
    QTest::newRow("header alone") << "headeronly.csv" << none << none << char(0) << "empty.out" << 2
                                  << "it has a header line but no rows";
    QTest::newRow("unclosed quote in the first row")
        << "badquote.csv" << none << none << char(0) << "empty.out" << 2 << "it is not CSV: " + kQuote;
}

void tst_ClassListStream::sameInAnyPieces()
{
    QFETCH(QString, input);
    QFETCH(QString, order);
    QFETCH(QString, testDate);
    QFETCH(char, delimiter);
    QFETCH(QString, expected);
    QFETCH(int, status);
    QFETCH(QString, problem);

    const QByteArray bytes = dataFile(input);
    const QByteArray output = dataFile(expected);
    const batch::ClassListOptions options = optionsOf(order, testDate, delimiter);
    const auto check = [&](const Streamed &got, const QString &how) {
        if (got.output != output || int(got.status) != status || got.problem != problem)
            QFAIL(qPrintable(how + ": status " + QString::number(int(got.status)) + ", problem \"" + got.problem
                             + "\", output:\n" + QString::fromUtf8(got.output)));
    };

    for (const qsizetype piece : {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(7), bytes.size()})
        check(stream(bytes, options, piece), "pieces of " + QString::number(piece));
    // Cut once at every place, the rest in one piece.
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut)
        check(stream(bytes, options, bytes.size() + 1, cut), "cut at " + QString::number(cut));

    // The whole text at once, as the window and the page give it.
    const batch::ClassListRun whole = batch::runClassList(view(bytes), options, QDate::currentDate().year());
    QCOMPARE(QByteArray::fromStdString(whole.output), output);
    QCOMPARE(int(whole.status), status);
    QCOMPARE(QString::fromStdString(whole.problem), problem);
}

void tst_ClassListStream::problemsPastTheFirstRow_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("problem");

    QTest::newRow("a Latin-1 row is refused, the rows go on")
        << kHeader + kAnn
               + "L\xe9"
                 "a,2016-02-29,2026-12-13\n"
               + kGus
        << kResultHeader + kAnnOut
               + "L\xe9"
                 "a,2016-02-29,2026-12-13,,,,,,,,,,,,The row is not UTF-8 text: save "
                 "the list as CSV UTF-8\n"
               + kGusOut
        << 1 << QString();
    QTest::newRow("a UTF-8 sequence cut short by the separator")
        << kHeader + kAnn + "L\xc3,2016-02-29,2026-12-13\n"
        << kResultHeader + kAnnOut
               + "L\xc3,2016-02-29,2026-12-13,,,,,,,,,,,,The row is not UTF-8 text: save "
                 "the list as CSV UTF-8\n"
        << 1 << QString();
    const QByteArray nul(1, '\0');
    QTest::newRow("a NUL byte in a row") << kHeader + kAnn + "Nu" + nul + "l,2016-02-29,2026-12-13\n" + kGus
                                         << kResultHeader + kAnnOut + "Nu" + nul
                                                + "l,2016-02-29,2026-12-13,,,,,,,,,,,,The row is not text: it holds "
                                                  "a NUL byte\n"
                                                + kGusOut
                                         << 1 << QString();
    QTest::newRow("an unclosed quote stops after the rows before it")
        << kHeader + kAnn + kGus + "\"Cy,2016-02-29,2026-12-13\n" + kAnn << kResultHeader + kAnnOut + kGusOut << 2
        << "row 3 is not CSV: " + kQuote + "; the rows before it are written";
    QTest::newRow("text after a closing quote stops there too")
        << kHeader + kAnn + "\"Cy\"x,2016-02-29,2026-12-13\n" + kGus << kResultHeader + kAnnOut << 2
        << "row 2 is not CSV: " + kQuote + "; the rows before it are written";
}

void tst_ClassListStream::problemsPastTheFirstRow()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    QFETCH(int, status);
    QFETCH(QString, problem);

    for (const qsizetype piece : {qsizetype(1), qsizetype(5), input.size()}) {
        const Streamed got = stream(input, {}, piece);
        QCOMPARE(got.output, output);
        QCOMPARE(int(got.status), status);
        QCOMPARE(got.problem, problem);
    }
    // On a whole text the list either is read or gives nothing.
    const batch::ClassListRun whole = batch::runClassList(view(input), {}, QDate::currentDate().year());
    QCOMPARE(QByteArray::fromStdString(whole.output), status == 2 ? QByteArray() : output);
    QCOMPARE(int(whole.status), status);
}

void tst_ClassListStream::nothingWrittenForAnUnreadableList_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("problem");

    QTest::newRow("first row not UTF-8, a hundred good ones after") << kHeader
                                                                           + "L\xe9"
                                                                             "a,2016-02-29,2026-12-13\n"
                                                                           + kAnn.repeated(100)
                                                                    << "it is not UTF-8 text: save it as CSV UTF-8";
    QTest::newRow("first row's quote unclosed")
        << kHeader + "\"Ann,2016-02-29,2026-12-13\n" + kAnn.repeated(100) << "it is not CSV: " + kQuote;
    QTest::newRow("header not text") << "Name,D" + QByteArray(1, '\0') + "B\n" + kAnn.repeated(100)
                                     << "it is not a text file";
    QTest::newRow("no date of birth column")
        << "Name,Born,Date of testing\n" + kAnn.repeated(100)
        << "No column of dates of birth: name one \"date of birth\", \"birth\" or \"DOB\"";
}

void tst_ClassListStream::nothingWrittenForAnUnreadableList()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, problem);

    // A buffer of one byte hands on every byte it may.
    for (const qsizetype piece : {qsizetype(1), qsizetype(16), input.size()}) {
        const Streamed got = stream(input, {}, piece, std::nullopt, 1);
        QCOMPARE(got.output, QByteArray());
        QCOMPARE(int(got.status), 2);
        QCOMPARE(got.problem, problem);
    }
}

void tst_ClassListStream::writesWhileReading()
{
    // Ten thousand rows with a 4 KiB buffer: by the time the last piece is in,
    // all but the last buffer's worth has gone out.
    const int rows = 10000;
    const QByteArray input = kHeader + kAnn.repeated(rows);
    const QByteArray output = kResultHeader + kAnnOut.repeated(rows);
    const Streamed got = stream(input, {}, 1000, std::nullopt, 4096);
    QCOMPARE(got.output, output);
    QCOMPARE(int(got.status), 0);
    QVERIFY2(got.beforeFinish >= output.size() - 4096 - kAnnOut.size(),
             qPrintable(QString::number(got.beforeFinish) + " of " + QString::number(output.size())));
}

void tst_ClassListStream::plainDatesReadAsAnyDate_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("test");

    // Plain year-first dates are read without trimming; with a blank around
    // they go the long way, through splitWholeDate. Both must agree, for
    // dates the rule accepts and for every way it refuses them.
    const QStringList births = {"2016-02-29", "2015-02-29", "2016-2-29",  "2016/02/29", "2016.2.9",
                                "1899-12-31", "1900-01-01", "2024-00-10", "2024-13-01", "2024-01-32",
                                "2024-04-31", "2024-1-1",   "9999-12-31", "2016-02-29."};
    const QStringList tests = {"2026-12-13", "2026-2-28",  "2026/02/28", "2025.12.31", "2016-02-28",
                               "2026-02-29", "2024-02-29", "2026-1-1",   "0000-01-01", "2026-12-32"};
    for (const QString &birth : births) {
        for (const QString &test : tests)
            QTest::newRow(qPrintable(birth + " to " + test)) << birth << test;
    }
}

void tst_ClassListStream::plainDatesReadAsAnyDate()
{
    QFETCH(QString, birth);
    QFETCH(QString, test);

    const std::int64_t year = 2026;
    for (const std::optional<age::DateOrder> order :
         {std::optional<age::DateOrder>(), std::optional(age::DateOrder::DayMonthYear),
          std::optional(age::DateOrder::MonthDayYear), std::optional(age::DateOrder::YearMonthDay)}) {
        const age::ClassListResult plain = age::computeClassListRow(year,
                                                                    {birth.toStdString(), test.toStdString(), {}, {}},
                                                                    order);
        const age::ClassListResult padded = age::computeClassListRow(
            year, {" " + birth.toStdString() + "\t", "\xc2\xa0" + test.toStdString() + " ", {}, {}}, order);
        QCOMPARE(plain.columns, padded.columns);
        if (plain.error != padded.error) {
            // A refusal that quotes the text quotes it as typed.
            QVERIFY2(plain.error.find('"') != std::string::npos, (plain.error + " / " + padded.error).c_str());
        }
    }
}

void tst_ClassListStream::figuresAsTheAgeLibraryWritesThem()
{
    // A row's figures are written straight into its columns; they must read
    // as the age library's own figures and describeHundredths write them:
    // every birth day of four years (a leap year among them) against a
    // spread of testing dates.
    const std::int64_t year = 2026;
    const QDate firstBirth(2012, 1, 1);
    const QList<QDate> tests = {QDate(2016, 2, 29), QDate(2020, 3, 1), QDate(2025, 12, 31), QDate(2026, 1, 1)};
    age::ClassListResult result;
    int compared = 0;
    for (QDate birth = firstBirth; birth < QDate(2016, 1, 1); birth = birth.addDays(1)) {
        for (const QDate &test : tests) {
            const std::string birthText = birth.toString(Qt::ISODate).toStdString();
            const std::string testText = test.toString(Qt::ISODate).toStdString();
            age::computeClassListRow(year, age::ClassListRowView{birthText, testText, {}, {}}, std::nullopt, result);
            const age::DateEntry b{birth.year(), birth.month(), birth.day()};
            const age::DateEntry t{test.year(), test.month(), test.day()};
            const age::WorkedOutcome worked = age::workAge(year, b, t);
            QVERIFY(std::holds_alternative<age::Subtraction>(worked));
            const age::AgeDetails details = age::ageDetails(std::get<age::Subtraction>(worked));
            const std::vector<std::string> expected = {std::to_string(details.worked.age.years),
                                                       std::to_string(details.worked.age.months),
                                                       std::to_string(details.worked.age.days),
                                                       std::to_string(details.totalMonths),
                                                       std::to_string(details.remainingDays),
                                                       std::to_string(details.exactDays),
                                                       age::describeHundredths(details.decimalYearsHundredths)};
            QCOMPARE(std::vector<std::string>(result.columns.begin(), result.columns.begin() + 7), expected);
            QVERIFY(result.error.empty());
            ++compared;
        }
    }
    QCOMPARE(compared, 1461 * 4);
}

QTEST_APPLESS_MAIN(tst_ClassListStream)
#include "tst_classliststream.moc"
