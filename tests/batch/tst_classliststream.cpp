// The class list read as a stream: the same output however the input is cut
// into pieces (inside a field, a CRLF, the byte-order mark or a UTF-8
// sequence), nothing written for a list that cannot be read, rows written
// while the rest is still to come, and what a problem past the first row
// does. The expected outputs are the hand-worked files of tests/data/classlist
// and rows copied from them.

#include "age/classlist.h"
#include "batch/classlistcsv.h"

#include <QDate>
#include <QFile>
#include <QTest>

#include <map>
#include <optional>

namespace {

const QString kData = QStringLiteral(TEMPELLO_CLASSLIST_DATA);

// Points at the array's own bytes without copying, for the stream and runClassList, which take
// std::string_view; the view lasts only as long as the array does, so callers pass it straight
// into the call that reads it, a temporary such as input.left(n) included.
std::string_view view(const QByteArray &bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

// Reads a data file whole; a file that cannot be opened ends the whole test run through qFatal,
// not just the current row.
QByteArray dataFile(const QString &name)
{
    QFile file(kData + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QByteArray bytes = file.readAll();
    // The files stand for the current year as @YEAR@, as check_batch.sh does.
    return bytes.replace("@YEAR@", QByteArray::number(QDate::currentDate().year()));
}

// What one streamed run leaves behind: every byte the sink received, what finish() reports, and
// how much had gone out before finish() was called.
struct Streamed
{
    QByteArray output;
    // Compared as an int: the rows expect 0 where every row was read, 1 where some row was refused
    // but the rest were written, and 2 where the list stopped or was never read.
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
    // The sink appends each piece it is handed and returns true every time; it holds streamed by
    // reference, so the stream must not outlive this call.
    batch::ClassListStream run(
        options, QDate::currentDate().year(),
        [&](std::string_view bytes) {
            streamed.output.append(bytes.data(), qsizetype(bytes.size()));
            return true;
        },
        bufferSize);
    // With a cut, the first piece is the bytes before it and the loop below starts there. For
    // example, 20 bytes cut at 5 with a piece of 21 feed 5 bytes, then the remaining 15. A cut of
    // 0 feeds an empty piece first, and a cut at the size feeds everything at once so that the
    // loop never runs.
    qsizetype at = 0;
    if (cut) {
        run.feed(view(input.left(*cut)));
        at = *cut;
    }
    // mid clips the last piece, so 10 bytes in pieces of 3 go in as 3, 3, 3 and 1.
    for (; at < input.size(); at += piece)
        run.feed(view(input.mid(at, piece)));
    // Measured before finish() so that it counts only what left while the input was still being
    // fed; writesWhileReading relies on it.
    streamed.beforeFinish = streamed.output.size();
    streamed.status = run.finish();
    streamed.problem = QString::fromStdString(run.problem());
    return streamed;
}

// Only "dmy" is mapped here; any other order text leaves the options' default order. A delimiter
// of 0 means none was given, and the default is kept.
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

// The wording shared by every quote problem below; each expectation puts "it is not CSV: " in
// front of it, and a later row also adds its row number.
const QString kQuote = QStringLiteral("a quote is out of place (a quoted field must end in a quote, and a quote "
                                      "inside one is written twice)");

// A header and two rows whose results are copied from basic.out.
const QByteArray kHeader = "Name,Date of birth,Date of testing\n";
// The input's three columns followed by the twelve result columns, the same twelve that the French
// words in writesAsSpreadsheetsReadBack translate.
const QByteArray kResultHeader = "Name,Date of birth,Date of testing,Years,Months,Days,Total months,Remaining "
                                 "days,Exact days,Decimal years,Corrected years,Corrected months,Corrected "
                                 "days,Notes,Error\n";
const QByteArray kAnn = "Ann,2016-02-29,2026-12-13\n";
// 2016-02-29 to 2026-12-13 gives days 13 − 29 = −16, plus 30 makes 14, borrowing a month: months
// 12 − 2 − 1 = 9 and years 10. That is 129 months in total and 14 days remaining, with 3940 exact
// days and 3940 / 365.25 = 10.79. The corrected, note and error cells stay empty.
const QByteArray kAnnOut = "Ann,2016-02-29,2026-12-13,10,9,14,129,14,3940,10.79,,,,,\n";
const QByteArray kGus = "Gus,2016/2/29,2026/2/28\n";
// 2016/2/29 to 2026/2/28 borrows twice: days 28 − 29 + 30 = 29, months 0 − 1 + 12 = 11, years 10 −
// 1 = 9. That is 119 months in total, 3652 exact days and 3652 / 365.25 = 10.00.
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
    void figuresByTheRule();
    void aResultReusedKeepsNothingOfTheRowBefore();
    void writesAsSpreadsheetsReadBack_data();
    void writesAsSpreadsheetsReadBack();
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

    // One null string stands for no order, no testing date and no problem alike; QString compares
    // a null string equal to an empty one, so a run whose problem text is empty matches it.
    const QString none;
    QTest::newRow("refusals, short row, corrected ages, blank rows")
        << "basic.csv" << none << none << char(0) << "basic.out" << 1 << none;
    QTest::newRow("hand-worked pairs") << "rule.csv" << none << none << char(0) << "rule.out" << 0 << none;
    QTest::newRow("mark, semicolons, CRLF, quoted line break, two-byte letter")
        << "semicolons.csv" << none << none << char(0) << "semicolons.out" << 0 << none;
    QTest::newRow("day first, one date of testing") << "dayfirst.csv"
                                                    << "dmy"
                                                    << "02.03.2026" << char(0) << "dayfirst.out" << 0 << none;
    QTest::newRow("tabs") << "tab.csv" << none << none << '\t' << "tab.out" << 0 << none;
    // Rows with status 2 expect empty.out, both here and from the whole-text run, so a list that
    // cannot be read writes the same thing whichever way it comes in.
    QTest::newRow("missing column") << "missingcolumn.csv" << none << none << char(0) << "empty.out" << 2
                                    << "No column of dates of birth: name one \"date of birth\", \"birth\" or "
                                       "\"DOB\", or say which column it is";
    // The stream takes UTF-8; the front ends decode other encodings first.
    QTest::newRow("Latin-1") << "latin1.csv" << none << none << char(0) << "empty.out" << 2 << "it is not UTF-8 text";
    QTest::newRow("wider rows") << "wide.csv" << none << none << char(0) << "wide.out" << 0 << none;
    QTest::newRow("two-digit years") << "twodigit_de.csv"
                                     << "dmy" << none << char(0) << "twodigit_de.out" << 0 << none;
    QTest::newRow("month first read day first")
        << "us_dates.csv"
        << "dmy" << none << char(0) << "empty.out" << 2
        << "The dates of this list read as month-day-year (Date of birth \"2/29/2016\" in row 2), not in the order "
           "chosen: choose --date-order mdy. No age was worked out.";
    QTest::newRow("a clipboard's bare quotes")
        << "clipboard.txt" << none << none << char(0) << "clipboard.out" << 0 << none;
    // A NUL byte anywhere in the first part is reported as "not a text file", whereas a NUL inside
    // a later row only refuses that row (see problemsPastTheFirstRow).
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
    // Fails with the piece size or cut, the status, the problem and the whole output all in one
    // message, so that the failing split can be found among the hundreds tried.
    const auto check = [&](const Streamed &got, const QString &how) {
        if (got.output != output || int(got.status) != status || got.problem != problem)
            QFAIL(qPrintable(how + ": status " + QString::number(int(got.status)) + ", problem \"" + got.problem
                             + "\", output:\n" + QString::fromUtf8(got.output)));
    };

    // Pieces of 1, 2 and 3 bytes split every CRLF, the three-byte mark and each two-byte letter at
    // every possible offset; 7 drifts across field edges; the full size goes in as a single feed.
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

    // The literal is split because a hex escape takes every hex digit after it, and "\xe9a" would
    // be read as a single escape; split, it stays a lone 0xE9 byte followed by 'a', which is not
    // valid UTF-8.
    QTest::newRow("a Latin-1 row is refused, the rows go on")
        << kHeader + kAnn
               + "L\xe9"
                 "a,2016-02-29,2026-12-13\n"
               + kGus
        << kResultHeader + kAnnOut
               + "L\xe9"
                 "a,2016-02-29,2026-12-13,,,,,,,,,,,,The row is not UTF-8 text\n"
               + kGusOut
        << 1 << QString();
    // 0xC3 opens a two-byte UTF-8 sequence, but a comma follows instead of a continuation byte;
    // the comma is not a hex digit, so no split is needed here.
    QTest::newRow("a UTF-8 sequence cut short by the separator")
        << kHeader + kAnn + "L\xc3,2016-02-29,2026-12-13\n"
        << kResultHeader + kAnnOut + "L\xc3,2016-02-29,2026-12-13,,,,,,,,,,,,The row is not UTF-8 text\n"
        << 1 << QString();
    // Built as an array because a '\0' inside a literal would end the char string at that point
    // when it is added to a QByteArray.
    const QByteArray nul(1, '\0');
    QTest::newRow("a NUL byte in a row") << kHeader + kAnn + "Nu" + nul + "l,2016-02-29,2026-12-13\n" + kGus
                                         << kResultHeader + kAnnOut + "Nu" + nul
                                                + "l,2016-02-29,2026-12-13,,,,,,,,,,,,The row is not text: it holds "
                                                  "a NUL byte\n"
                                                + kGusOut
                                         << 1 << QString();
    // Rows are counted with the header as row 1: Ann is 2, Gus 3, and the stray quote is 4. Ann
    // and Gus are written, and the second Ann after it is not.
    QTest::newRow("an unclosed quote stops after the rows before it")
        << kHeader + kAnn + kGus + "\"Cy,2016-02-29,2026-12-13\n" + kAnn << kResultHeader + kAnnOut + kGusOut << 2
        << "row 4: it is not CSV: " + kQuote + "; the rows before it are written";
    // Rows read without doubt go out; a date of another order stops the
    // rest.
    QTest::newRow("a date of another order after rows read without doubt")
        << kHeader + kAnn + kGus + "Cy,06/14/2016,2026-12-13\n" + kAnn << kResultHeader + kAnnOut + kGusOut << 2
        << "row 4: Date of birth \"06/14/2016\" reads only as month-day-year, not in the order chosen; the rows "
           "before it are written";
    // Here the bad row is row 3, so only Ann gets out; Gus, a good row after the stop, is not
    // written.
    QTest::newRow("text after a closing quote stops there too")
        << kHeader + kAnn + "\"Cy\"x,2016-02-29,2026-12-13\n" + kGus << kResultHeader + kAnnOut << 2
        << "row 3: it is not CSV: " + kQuote + "; the rows before it are written";
}

void tst_ClassListStream::problemsPastTheFirstRow()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    QFETCH(int, status);
    QFETCH(QString, problem);

    batch::ClassListOptions options;
    // Day first is chosen, so "06/14/2016" (14 cannot be a month) reads only the other way; the
    // year-first dates of Ann and Gus read the same in any order.
    options.order = age::DateOrder::DayMonthYear;
    for (const qsizetype piece : {qsizetype(1), qsizetype(5), input.size()}) {
        const Streamed got = stream(input, options, piece);
        QCOMPARE(got.output, output);
        QCOMPARE(int(got.status), status);
        QCOMPARE(got.problem, problem);
    }
    // On a whole text the list either is read or gives nothing.
    const batch::ClassListRun whole = batch::runClassList(view(input), options, QDate::currentDate().year());
    // Streaming cannot take back rows that have already gone out, but a whole text is checked
    // before anything is written, so a stopped list gives no output there.
    QCOMPARE(QByteArray::fromStdString(whole.output), status == 2 ? QByteArray() : output);
    QCOMPARE(int(whole.status), status);
}

void tst_ClassListStream::nothingWrittenForAnUnreadableList_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("problem");

    // Unlike a bad row past the first, a bad first row stops the list, and none of the hundred
    // good rows after it may be written.
    QTest::newRow("first row not UTF-8, a hundred good ones after") << kHeader
                                                                           + "L\xe9"
                                                                             "a,2016-02-29,2026-12-13\n"
                                                                           + kAnn.repeated(100)
                                                                    << "it is not UTF-8 text";
    QTest::newRow("first row's quote unclosed")
        << kHeader + "\"Ann,2016-02-29,2026-12-13\n" + kAnn.repeated(100) << "it is not CSV: " + kQuote;
    QTest::newRow("header not text") << "Name,D" + QByteArray(1, '\0') + "B\n" + kAnn.repeated(100)
                                     << "it is not a text file";
    QTest::newRow("no date of birth column")
        << "Name,Kid,Date of testing\n" + kAnn.repeated(100)
        << "No column of dates of birth: name one \"date of birth\", \"birth\" or \"DOB\", or say which column it is";
    // Ambiguous rows are held until a date settles the order; this one
    // settles it the other way, so none of them may go out.
    QTest::newRow("ambiguous rows, then a date of the other order")
        << "Name,DOB,Test date\n" + QByteArray("Ann,03/04/2016,05/06/2026\n").repeated(100)
               + "Zoe,29.02.2016,05/06/2026\n"
        << "The dates of this list read as day-month-year (Date of birth \"29.02.2016\" in row 102), not in the order "
           "chosen: choose --date-order dmy. No age was worked out.";
    // Ten rows that could be either order take rows 2 to 11; Zoe in row 12 reads only day first,
    // and Leo in row 13 only month first (29 is no month), so no order fits the whole list.
    QTest::newRow("dates in two orders")
        << "Name,DOB,Test date\n" + QByteArray("Ann,03/04/2016,05/06/2026\n").repeated(10)
               + "Zoe,29.02.2016,05/06/2026\nLeo,02/29/2016,05/06/2026\n"
        << "The dates of this list are written in more than one order: Date of birth \"29.02.2016\" in row 12 reads "
           "only as day-month-year, Date of birth \"02/29/2016\" in row 13 only as month-day-year. No age was "
           "worked out.";
}

void tst_ClassListStream::nothingWrittenForAnUnreadableList()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, problem);

    // A buffer of one byte hands on every byte it may.
    batch::ClassListOptions options;
    options.order = age::DateOrder::MonthDayYear;
    for (const qsizetype piece : {qsizetype(1), qsizetype(16), input.size()}) {
        // The fifth argument is the buffer size of one byte, so any row the stream let go of would
        // reach the sink at once; empty output shows that the rows were held, not merely buffered.
        const Streamed got = stream(input, options, piece, std::nullopt, 1);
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
    // 10,000 rows of 57 output bytes each (kAnnOut) go in as pieces of 1000 bytes.
    const QByteArray input = kHeader + kAnn.repeated(rows);
    const QByteArray output = kResultHeader + kAnnOut.repeated(rows);
    const Streamed got = stream(input, {}, 1000, std::nullopt, 4096);
    QCOMPARE(got.output, output);
    QCOMPARE(int(got.status), 0);
    // The slack is one buffer plus one row, room for a row still being held when the last piece
    // arrives.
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

    const auto texts = [](const age::ClassListResult &result) {
        std::vector<std::string> cells;
        for (std::size_t column = 0; column < age::kResultColumns.size(); ++column)
            cells.push_back(age::resultText(result, column));
        return cells;
    };
    // Leading and trailing blanks of several kinds are used: a space and a tab around the birth
    // date, and a no-break space (0xC2 0xA0 in UTF-8) and a space around the testing date.
    const std::string paddedBirth = " " + birth.toStdString() + "\t";
    const std::string paddedTest = "\xc2\xa0" + test.toStdString() + " ";
    for (const std::optional<age::DateOrder> order :
         {std::optional<age::DateOrder>(), std::optional(age::DateOrder::DayMonthYear),
          std::optional(age::DateOrder::MonthDayYear), std::optional(age::DateOrder::YearMonthDay)}) {
        // Each row is worked twice in the same way, once plain and once padded, and every result
        // cell of the padded row must match the plain one.
        const age::ClassListResult plain = age::computeClassListRow({2026, order},
                                                                    {birth.toStdString(), test.toStdString(), {}, {}});
        const age::ClassListResult padded = age::computeClassListRow({2026, order}, {paddedBirth, paddedTest, {}, {}});
        std::vector<std::string> expected = texts(plain);
        // A refusal that quotes the text quotes it as typed, blanks and all.
        std::string &refusal = expected.back();
        for (const auto &[typed, withBlanks] :
             {std::pair{birth.toStdString(), paddedBirth}, std::pair{test.toStdString(), paddedTest}}) {
            const std::string quoted = "\"" + typed + "\"";
            if (const std::size_t at = refusal.find(quoted); at != std::string::npos)
                refusal.replace(at, quoted.size(), "\"" + withBlanks + "\"");
        }
        QCOMPARE(texts(padded), expected);
    }
}

void tst_ClassListStream::figuresByTheRule()
{
    // A row's figures are written straight into its columns: every birth day
    // of four years (a leap year among them) against a spread of testing
    // dates, each worked here by the rule as a record form works it.
    const QDate firstBirth(2012, 1, 1);
    const QList<QDate> tests = {QDate(2016, 2, 29), QDate(2020, 3, 1), QDate(2025, 12, 31), QDate(2026, 1, 1)};
    age::ClassListResult result;
    int compared = 0;
    // Every day from 2012-01-01 through 2015-12-31, each earlier than every testing date, so exact
    // is always positive.
    for (QDate birth = firstBirth; birth < QDate(2016, 1, 1); birth = birth.addDays(1)) {
        for (const QDate &test : tests) {
            const std::string birthText = birth.toString(Qt::ISODate).toStdString();
            const std::string testText = test.toString(Qt::ISODate).toStdString();
            age::computeClassListRow({2026, std::nullopt}, age::ClassListRowView{birthText, testText, {}, {}}, result);
            int days = test.day() - birth.day();
            int months = test.month() - birth.month();
            int years = test.year() - birth.year();
            // The rule always borrows 30 days and 12 months, whatever the month's length. For
            // example, 2012-03-31 to 2016-02-29 gives days 29 − 31 + 30 = 28, months 2 − 3 − 1 +
            // 12 = 10, years 4 − 1 = 3.
            if (days < 0) {
                days += 30;
                --months;
            }
            if (months < 0) {
                months += 12;
                --years;
            }
            const qint64 exact = birth.daysTo(test);
            // Exact days / 365.25 to the nearest hundredth, halves up.
            const qint64 hundredths = (exact * 800 + 1461) / 2922;
            const QString expected = QStringLiteral("%1 %2 %3 %4 %5 %6 %7.%8")
                                         .arg(years)
                                         .arg(months)
                                         .arg(days)
                                         .arg(years * 12 + months)
                                         .arg(days)
                                         .arg(exact)
                                         .arg(hundredths / 100)
                                         .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
            QStringList got;
            // Columns 0 to 6 are the seven figures from Years to Decimal years; the corrected
            // columns and the notes are not part of this rule.
            for (std::size_t column = 0; column < 7; ++column)
                got << QString::fromStdString(age::resultText(result, column));
            QCOMPARE(got.join(QLatin1Char(' ')), expected);
            QVERIFY(result.error.empty());
            ++compared;
        }
    }
    // 2012 to 2015 hold 1461 days, 2012 being a leap year, each against 4 testing dates.
    QCOMPARE(compared, 1461 * 4);
}

void tst_ClassListStream::aResultReusedKeepsNothingOfTheRowBefore()
{
    // A corrected row, then one without a gestational age, into the same
    // result: nothing of the first may stay.
    age::ClassListResult result;
    age::computeClassListRow({2026, std::nullopt}, age::ClassListRowView{"2024-01-15", "2025-01-10", "32+0", {}},
                             result);
    // Column 7 is Corrected years; the "32+0" in the third field of the row fills it.
    QCOMPARE(QString::fromStdString(age::resultText(result, 7)), QStringLiteral("0"));
    age::computeClassListRow({2026, std::nullopt}, age::ClassListRowView{"2016-02-29", "2026-12-13", {}, {}}, result);
    // Columns 7 to 9 are the corrected figures and 10 is Notes; all four must be emptied by the
    // row that has no gestational age.
    for (const std::size_t column : {std::size_t(7), std::size_t(8), std::size_t(9), std::size_t(10)})
        QCOMPARE(QString::fromStdString(age::resultText(result, column)), QString());
    QCOMPARE(QString::fromStdString(age::resultText(result, 0)), QStringLiteral("10"));
}

void tst_ClassListStream::writesAsSpreadsheetsReadBack_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("french");
    QTest::addColumn<QByteArray>("output");

    // Any cell holding a separator of any kind, a quote or a line break is
    // quoted, whatever the list's own separator.
    QTest::newRow("a lone CR in a quoted cell") << kHeader + "\"An\rn\",2016-02-29,2026-12-13\n"
                                                << false
                                                << kResultHeader
                                                       + "\"An\rn\",2016-02-29,2026-12-13,10,9,14,129,14,"
                                                         "3940,10.79,,,,,\n";
    QTest::newRow("a semicolon in a plain comma line")
        << kHeader + "Ann; Bo,2016-02-29,2026-12-13\n"
        << false << kResultHeader + "\"Ann; Bo\",2016-02-29,2026-12-13,10,9,14,129,14,3940,10.79,,,,,\n";
    // The quotes around Ann are dropped, since nothing in it needs them. The extra cell goes after
    // Error, and the note saying so goes into Notes, three empty corrected cells after Decimal
    // years.
    QTest::newRow("a quoted row wider than the header keeps its cell")
        << kHeader + "\"Ann\",2016-02-29,2026-12-13,extra\n"
        << false
        << kResultHeader
               + "Ann,2016-02-29,2026-12-13,10,9,14,129,14,3940,10.79,,,,This row is 1 cell wider than the "
                 "header: the extra cells follow the last column.,,extra\n";
    // In a comma list, a decimal comma is quoted.
    QTest::newRow("French words on a comma list")
        << kHeader + kAnn << true
        << QByteArray("Name,Date of birth,Date of testing,Ans,Mois,Jours,Mois au total,Jours restants,Jours exacts,"
                      "Années décimales,Ans corrigés,Mois corrigés,Jours corrigés,Remarques,Erreur\n"
                      "Ann,2016-02-29,2026-12-13,10,9,14,129,14,3940,\"10,79\",,,,,\n");
    // The blank lines before the header produce no output, and the semicolon header sets ';' as
    // the separator for every output line.
    QTest::newRow("empty lines before a semicolon header")
        << "\n\r\n" + QByteArray(kHeader).replace(',', ';') + QByteArray(kAnn).replace(',', ';') << false
        << QByteArray(kResultHeader).replace(',', ';') + QByteArray(kAnnOut).replace(',', ';');
    // Between rows, an empty line becomes 15 empty cells (14 commas). " , ," keeps its three cells
    // as typed and gains 12 commas, one for each result column.
    QTest::newRow("blank rows pass through, not refused")
        << kHeader + kAnn + "\n , ,\n" + kGus << false
        << kResultHeader + kAnnOut + ",,,,,,,,,,,,,,\n , ," + QByteArray(12, ',') + "\n" + kGusOut;
}

void tst_ClassListStream::writesAsSpreadsheetsReadBack()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, french);
    QFETCH(QByteArray, output);

    // The French words of the result columns, as the catalog gives them.
    struct French : age::Words
    {
        // Any source text not in the map falls back to the base Words text, so only the twelve
        // result columns change.
        std::string text(const char *context, const char *source) const override
        {
            static const std::map<std::string, std::string> words = {
                {"Years", "Ans"},
                {"Months", "Mois"},
                {"Days", "Jours"},
                {"Total months", "Mois au total"},
                {"Remaining days", "Jours restants"},
                {"Exact days", "Jours exacts"},
                {"Decimal years", "Années décimales"},
                {"Corrected years", "Ans corrigés"},
                {"Corrected months", "Mois corrigés"},
                {"Corrected days", "Jours corrigés"},
                {"Notes", "Remarques"},
                {"Error", "Erreur"},
            };
            const auto found = words.find(source);
            return found == words.end() ? age::Words::text(context, source) : found->second;
        }
        char decimalSeparator() const override { return ','; }
    } frenchWords;
    batch::ClassListOptions options;
    // The options hold a pointer to a local object, which is fine because it lives through every
    // run of the loop below.
    if (french)
        options.words = &frenchWords;
    for (const qsizetype piece : {qsizetype(1), qsizetype(3), input.size()}) {
        const Streamed got = stream(input, options, piece);
        QCOMPARE(got.output, output);
        QCOMPARE(int(got.status), 0);
    }
}

// No application object is made, which suits these tests since they build no windows.
QTEST_APPLESS_MAIN(tst_ClassListStream)
#include "tst_classliststream.moc"
