// The CSV layer on its own: which bytes are UTF-8 text, the separator found
// from the header line, the records libcsv gives, and fields written back.

#include "batch/csvtext.h"

#include <csv.h>

#include <QTest>

namespace {

std::string_view view(const QByteArray &bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

// Records as "field|field", one per line, each followed by its line end
// ("CR", "LF" or "end").
QString describeRecords(const QByteArray &text, char delimiter, batch::QuoteRule quotes = batch::QuoteRule::Strict)
{
    QString described;
    const auto onRecord = [&](batch::CsvRecord &record) {
        QStringList fields;
        for (const std::string &field : record.fields)
            fields << QString::fromStdString(field);
        const QString end = record.lineEnd == '\r'   ? QStringLiteral("CR")
                            : record.lineEnd == '\n' ? QStringLiteral("LF")
                                                     : QStringLiteral("end");
        described += fields.join(QLatin1Char('|')) + QLatin1Char(' ') + end + QLatin1Char('\n');
    };
    const std::optional<std::string> problem = batch::readCsv(view(text), delimiter, onRecord, quotes);
    return problem ? QStringLiteral("refused") : described;
}

// The records as libcsv alone gives them, the whole text at once, in the same
// form as describeRecords: what the reader must give however it is fed.
QString libcsvRecords(const QByteArray &text, char delimiter)
{
    struct Reading
    {
        QStringList fields;
        QString described;
    } reading;
    csv_parser parser;
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
    csv_set_space_func(&parser, [](unsigned char) { return 0; });
    const auto onField = [](void *data, std::size_t length, void *self) {
        static_cast<Reading *>(self)->fields << QString::fromUtf8(static_cast<const char *>(data), qsizetype(length));
    };
    const auto onRecord = [](int lineEnd, void *self) {
        auto *reading = static_cast<Reading *>(self);
        const QString end = lineEnd == '\r'   ? QStringLiteral("CR")
                            : lineEnd == '\n' ? QStringLiteral("LF")
                                              : QStringLiteral("end");
        reading->described += reading->fields.join(QLatin1Char('|')) + QLatin1Char(' ') + end + QLatin1Char('\n');
        reading->fields.clear();
    };
    const bool read = csv_parse(&parser, text.constData(), std::size_t(text.size()), onField, onRecord, &reading)
                          == std::size_t(text.size())
                      && csv_fini(&parser, onField, onRecord, &reading) == 0;
    csv_free(&parser);
    return read ? reading.described : reading.described + QStringLiteral("refused");
}

// The reader fed in pieces of `piece` bytes, in the same form; what it read
// before a refusal, then "refused".
QString piecewiseRecords(const QByteArray &text, char delimiter, qsizetype piece)
{
    QString described;
    batch::CsvReader reader(delimiter, [&](batch::CsvRecord &record) {
        // libcsv leaves empty lines out; the reader gives them as records
        // without fields, which readsRecords checks.
        if (record.fields.empty())
            return;
        QStringList fields;
        for (const std::string &field : record.fields)
            fields << QString::fromStdString(field);
        const QString end = record.lineEnd == '\r'   ? QStringLiteral("CR")
                            : record.lineEnd == '\n' ? QStringLiteral("LF")
                                                     : QStringLiteral("end");
        described += fields.join(QLatin1Char('|')) + QLatin1Char(' ') + end + QLatin1Char('\n');
    });
    bool read = true;
    for (qsizetype at = 0; read && at < text.size(); at += piece)
        read = reader.feed(view(text.mid(at, piece)));
    read = read && reader.finish();
    return read ? described : described + QStringLiteral("refused");
}

} // namespace

class tst_CsvText : public QObject
{
    Q_OBJECT

private slots:
    void checksText_data();
    void checksText();
    void findsTheDelimiter_data();
    void findsTheDelimiter();
    void readsRecords_data();
    void readsRecords();
    void readsAsLibcsvInAnyPieces_data();
    void readsAsLibcsvInAnyPieces();
    void writesFields_data();
    void writesFields();
    void readsLooseQuotes_data();
    void readsLooseQuotes();
};

void tst_CsvText::checksText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");

    const QString notUtf8 = QStringLiteral("it is not UTF-8 text");
    QTest::newRow("ASCII") << QByteArray("DOB\n2016-02-29\n") << QString();
    QTest::newRow("two, three and four bytes") << QByteArray("\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80") << QString();
    QTest::newRow("Latin-1 e acute") << QByteArray("L\xe9"
                                                   "a")
                                     << notUtf8;
    QTest::newRow("cut short at the end") << QByteArray("\xe2\x82") << notUtf8;
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << notUtf8;
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << notUtf8;
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << notUtf8;
    QTest::newRow("a NUL byte") << QByteArray("DOB\n\0", 5) << QStringLiteral("it is not a text file");
}

void tst_CsvText::checksText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);

    QCOMPARE(QString::fromStdString(batch::whyNotText(view(bytes)).value_or(std::string())), why);
}

void tst_CsvText::findsTheDelimiter_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<char>("delimiter");

    QTest::newRow("commas") << QByteArray("Name,DOB,Test date\nA;B;C;D\n") << ',';
    QTest::newRow("semicolons") << QByteArray("Name;DOB;Test date\r\n1,2,3,4,5\r\n") << ';';
    QTest::newRow("tabs") << QByteArray("Name\tDOB\tTest date\n") << '\t';
    QTest::newRow("commas inside quotes do not count") << QByteArray("\"Last, First, Middle\";DOB\n") << ';';
    QTest::newRow("a quoted line break in the header") << QByteArray("\"Date\nof birth\";Name\n,,,\n") << ';';
    QTest::newRow("a tie is a comma") << QByteArray("A,B;C\n") << ',';
    QTest::newRow("one column") << QByteArray("DOB\n") << ',';
}

void tst_CsvText::findsTheDelimiter()
{
    QFETCH(QByteArray, text);
    QFETCH(char, delimiter);

    QCOMPARE(batch::detectDelimiter(view(text)), delimiter);
}

void tst_CsvText::readsRecords_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<char>("delimiter");
    QTest::addColumn<QString>("records");

    QTest::newRow("LF") << QByteArray("a,b\nc,d\n") << ',' << QStringLiteral("a|b LF\nc|d LF\n");
    QTest::newRow("CRLF, no end of line at the end")
        << QByteArray("a;b\r\nc;d") << ';' << QStringLiteral("a|b CR\nc|d end\n");
    // A spreadsheet's blank rows: the LF of a CRLF is no row of its own.
    QTest::newRow("empty lines are records without fields")
        << QByteArray("a\n\n\r\nb\r\n\r\n") << ',' << QStringLiteral("a LF\n LF\n CR\nb CR\n CR\n");
    QTest::newRow("a CRLF split by a quoted record")
        << QByteArray("\"a\"\r\n\r\nb\n") << ',' << QStringLiteral("a CR\n CR\nb LF\n");
    QTest::newRow("blanks kept") << QByteArray(" a , b\n") << ',' << QStringLiteral(" a | b LF\n");
    QTest::newRow("quoted separator, quotes and line break")
        << QByteArray("\"x;y\";\"say \"\"hi\"\"\";\"1\r\n2\"\n") << ';' << QStringLiteral("x;y|say \"hi\"|1\r\n2 LF\n");
    QTest::newRow("empty fields") << QByteArray(",,\n") << ',' << QStringLiteral("|| LF\n");
    QTest::newRow("an unclosed quote") << QByteArray("a,\"b\n") << ',' << QStringLiteral("refused");
    QTest::newRow("text after a closing quote") << QByteArray("\"a\"b,c\n") << ',' << QStringLiteral("refused");
}

void tst_CsvText::readsRecords()
{
    QFETCH(QByteArray, text);
    QFETCH(char, delimiter);
    QFETCH(QString, records);

    QCOMPARE(describeRecords(text, delimiter), records);
}

void tst_CsvText::readsAsLibcsvInAnyPieces_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<char>("delimiter");

    // Lines without quotes are split by the reader itself, records with
    // quotes go to libcsv: the records must be libcsv's in every case.
    QTest::newRow("plain lines, LF") << QByteArray("a,b\nc,d\n") << ',';
    QTest::newRow("CRLF, CR alone, empty lines") << QByteArray("\r\n\na;b\r\n\r\nc;d\re\n\n") << ';';
    QTest::newRow("no line end at the end") << QByteArray("a,b\nc,d") << ',';
    QTest::newRow("empty fields and blanks") << QByteArray(",,\n , \t,\n,\n") << ',';
    QTest::newRow("tabs") << QByteArray("a\tb,c\n\t\n") << '\t';
    QTest::newRow("quoted between plain lines")
        << QByteArray("a,b\n\"x,y\",\"say \"\"hi\"\"\"\n\"1\r\n2\",z\r\nc,d\n") << ',';
    QTest::newRow("a quoted line break at the end") << QByteArray("a\n\"b\nc\"") << ',';
    QTest::newRow("an unclosed quote after plain lines") << QByteArray("a,b\nc,d\n\"e,f\ng,h\n") << ',';
    QTest::newRow("a quote inside a plain field") << QByteArray("a,b\nc\"d,e\nf\n") << ',';
    QTest::newRow("text after a closing quote") << QByteArray("a\n\"b\"c,d\ne\n") << ',';
    static constexpr char kNulAndHighBytes[] = "a\0b,\xff\n\xc3\xa9,x\n";
    QTest::newRow("NUL and high bytes") << QByteArray(kNulAndHighBytes, sizeof kNulAndHighBytes - 1) << ',';
    QTest::newRow("a long plain line") << QByteArray(70000, 'x') + "," + QByteArray(70000, 'y') + "\nz\n" << ',';
    QTest::newRow("a long quoted field") << "a\n\"" + QByteArray(70000, 'x') + "\n" + QByteArray(70000, ',')
                                                + "\",b\nc,\"d\"\ne\n"
                                         << ',';
}

void tst_CsvText::readsAsLibcsvInAnyPieces()
{
    QFETCH(QByteArray, text);
    QFETCH(char, delimiter);

    const QString expected = libcsvRecords(text, delimiter);
    for (const qsizetype piece :
         {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(5), qsizetype(4096), qsizetype(1) << 20}) {
        QCOMPARE(piecewiseRecords(text, delimiter, piece), expected);
    }
}

void tst_CsvText::writesFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<char>("delimiter");
    QTest::addColumn<QString>("written");

    QTest::newRow("plain") << QStringLiteral("Ann") << ',' << QStringLiteral("Ann");
    // A spreadsheet that ticks every separator splits at any of them.
    QTest::newRow("the other separator") << QStringLiteral("Smith, Ann") << ';' << QStringLiteral("\"Smith, Ann\"");
    QTest::newRow("a semicolon in a comma file")
        << QStringLiteral("glasses; sits front") << ',' << QStringLiteral("\"glasses; sits front\"");
    QTest::newRow("a tab") << QStringLiteral("a\tb") << ',' << QStringLiteral("\"a\tb\"");
    QTest::newRow("a lone CR") << QStringLiteral("An\rn") << ',' << QStringLiteral("\"An\rn\"");
    QTest::newRow("the separator") << QStringLiteral("Smith; Ann") << ';' << QStringLiteral("\"Smith; Ann\"");
    QTest::newRow("quotes") << QStringLiteral("say \"hi\"") << ',' << QStringLiteral("\"say \"\"hi\"\"\"");
    QTest::newRow("line break") << QStringLiteral("a\nb") << ',' << QStringLiteral("\"a\nb\"");
    QTest::newRow("empty") << QString() << ',' << QString();
}

void tst_CsvText::writesFields()
{
    QFETCH(QString, field);
    QFETCH(char, delimiter);
    QFETCH(QString, written);

    QCOMPARE(QString::fromStdString(batch::csvField(field.toStdString(), delimiter)), written);
}

void tst_CsvText::readsLooseQuotes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("records");

    // As a spreadsheet's clipboard gives cells: tabs, quotes left bare.
    QTest::newRow("a nickname in quotes")
        << QByteArray("Liam \"Bud\" O'Brien\t2016-02-29\n") << QStringLiteral("Liam \"Bud\" O'Brien|2016-02-29 LF\n");
    QTest::newRow("one quote") << QByteArray("5\" tall\tx\ny\tz\n") << QStringLiteral("5\" tall|x LF\ny|z LF\n");
    QTest::newRow("a quote opening a cell, no closing one")
        << QByteArray("\"Bud Smith\tx\ny\tz\n") << QStringLiteral("\"Bud Smith|x LF\ny|z LF\n");
    QTest::newRow("a quote opening a cell, text after the closing one")
        << QByteArray("\"Bud\" Smith\tx\n") << QStringLiteral("\"Bud\" Smith|x LF\n");
    // What Tempello's own Save and a spreadsheet's export write.
    QTest::newRow("a quoted cell with a doubled quote and a line break")
        << QByteArray("\"Liam \"\"Bud\"\"\nO'Brien\"\tx\r\nnext\tline\r\n")
        << QStringLiteral("Liam \"Bud\"\nO'Brien|x CR\nnext|line CR\n");
    QTest::newRow("no line end at the end") << QByteArray("a\t\"b\"") << QStringLiteral("a|b end\n");
    QTest::newRow("blank rows") << QByteArray("a\n\n\"b\"\n") << QStringLiteral("a LF\n LF\nb LF\n");
}

void tst_CsvText::readsLooseQuotes()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, records);

    QCOMPARE(describeRecords(text, '\t', batch::QuoteRule::Loose), records);
    // In pieces too, as a file comes.
    QString described;
    batch::CsvReader reader(
        '\t',
        [&](batch::CsvRecord &record) {
            QStringList fields;
            for (const std::string &field : record.fields)
                fields << QString::fromStdString(field);
            const QString end = record.lineEnd == '\r'   ? QStringLiteral("CR")
                                : record.lineEnd == '\n' ? QStringLiteral("LF")
                                                         : QStringLiteral("end");
            described += fields.join(QLatin1Char('|')) + QLatin1Char(' ') + end + QLatin1Char('\n');
        },
        true, batch::QuoteRule::Loose);
    for (qsizetype at = 0; at < text.size(); at += 3)
        QVERIFY(reader.feed(view(text.mid(at, 3))));
    QVERIFY(reader.finish());
    QCOMPARE(described, records);
}

QTEST_APPLESS_MAIN(tst_CsvText)
#include "tst_csvtext.moc"
