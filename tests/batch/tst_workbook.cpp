// Workbooks: the corpus's .xlsx and .ods files (made by LibreOffice Calc in
// three locales) read cell by cell; dates counted from either date system;
// the refusals of what is not a workbook, a damaged one, an encrypted one and
// one that expands past the limits; rows of cells worked as the same list in
// CSV is; and the .xlsx the writer makes, read back.

#include "age/classlist.h"
#include "batch/classlistcsv.h"
#include "batch/csvtext.h"
#include "batch/workbook.h"
#include "batch/workbookwriter.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

#include <map>

using Kind = batch::WorkbookCell::Kind;
Q_DECLARE_METATYPE(Kind)

namespace {

const QString kCorpus = QStringLiteral(TEMPELLO_CORPUS);
const QString kData = QStringLiteral(TEMPELLO_CLASSLIST_DATA);

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

std::string_view view(const QByteArray &bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

struct Sheet
{
    batch::WorkbookRead read;
    std::map<std::size_t, std::vector<batch::WorkbookCell>> rows;
};

Sheet readSheet(const QByteArray &bytes, const std::string &name = {}, const batch::WorkbookLimits &limits = {})
{
    Sheet sheet;
    sheet.read = batch::readWorkbook(
        view(bytes), name,
        [&](const batch::WorkbookRow &row) {
            sheet.rows[row.number] = row.cells;
            return true;
        },
        nullptr, limits);
    return sheet;
}

// A zip of the given parts, made with libzip.
QByteArray makeZip(const std::vector<std::pair<std::string, std::string>> &parts)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    zip_source_keep(buffer);
    for (const auto &[name, content] : parts) {
        zip_source_t *source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    zip_close(archive);
    zip_source_open(buffer);
    zip_source_seek(buffer, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    QByteArray bytes(qsizetype(size), '\0');
    zip_source_read(buffer, bytes.data(), zip_uint64_t(size));
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

// The smallest .xlsx: one sheet whose XML is given.
QByteArray xlsxWith(const std::string &sheetXml, const std::string &workbookExtra = {})
{
    return makeZip({
        {"[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {"xl/workbook.xml", "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                                + workbookExtra
                                + "<sheets><sheet name=\"List\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
         "worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", sheetXml},
    });
}

const std::string kSheetStart = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                "<sheetData>";
const std::string kSheetEnd = "</sheetData></worksheet>";

} // namespace

class TestWorkbook : public QObject
{
    Q_OBJECT

private slots:
    void corpusCells_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("gestationalHeader");
        QTest::addColumn<QString>("otherSheet");
        const struct
        {
            const char *locale;
            const char *name;
            const char *gestation;
            const char *other;
        } locales[] = {
            {"en-us", "Name", "Gestational age", "Notes"},
            {"de-de", "Name", "SSW", "Hinweise"},
            {"fr-fr", "Nom", "SA", "Remarques générales"},
        };
        for (const auto &locale : locales) {
            for (const char *kind : {"xlsx", "ods"}) {
                for (const char *variant : {"default", "4digit"}) {
                    const QString file = QStringLiteral("%1_%2.%3").arg(locale.locale, variant, kind);
                    const bool second = QByteArray(variant) == "4digit";
                    QTest::newRow(qPrintable(file))
                        << file << (second ? QStringLiteral("Class 3b") : QStringLiteral("Class"))
                        << QString::fromUtf8(locale.name) << QString::fromUtf8(locale.gestation)
                        << QString::fromUtf8(locale.other);
                }
            }
        }
        QTest::newRow("en-us_1904.xlsx") << "en-us_1904.xlsx"
                                         << "Class"
                                         << "Name"
                                         << "Gestational age"
                                         << "Notes";
    }

    // Every workbook holds the same list (children.json): the title in row 1,
    // the header in row 3, the children from row 4, the notes column (E)
    // hidden and a formula column (G) of the score doubled.
    void corpusCells()
    {
        QFETCH(QString, file);
        QFETCH(QString, sheet);
        QFETCH(QString, name);
        QFETCH(QString, gestationalHeader);
        QFETCH(QString, otherSheet);
        const bool listSecond = sheet == QLatin1String("Class 3b");
        const Sheet read = readSheet(readFile(kCorpus + QLatin1Char('/') + file),
                                     listSecond ? sheet.toStdString() : std::string());
        QVERIFY2(read.read.problem.empty(), read.read.problem.c_str());
        QCOMPARE(QString::fromStdString(read.read.sheet), sheet);
        const std::vector<std::string> names = listSecond ? std::vector<std::string>{otherSheet.toStdString(),
                                                                                     sheet.toStdString()}
                                                          : std::vector<std::string>{sheet.toStdString(),
                                                                                     otherSheet.toStdString()};
        QCOMPARE(read.read.sheetNames, names);
        QCOMPARE(read.read.hiddenColumns, std::vector<std::size_t>{4});
        QCOMPARE(read.read.date1904, file.contains(QLatin1String("1904")));

        QVERIFY(read.rows.contains(1));
        QVERIFY(!read.rows.contains(2));
        QCOMPARE(read.rows.at(3).at(0).text, name.toStdString());
        QCOMPARE(read.rows.at(3).at(3).text, gestationalHeader.toStdString());

        // Zoë Adams: born 2016-02-29, tested 2025-03-01, score 12.5.
        const std::vector<batch::WorkbookCell> &zoe = read.rows.at(4);
        QCOMPARE(zoe.at(0).text, std::string("Zo\u00eb Adams"));
        QCOMPARE(zoe.at(1).kind, Kind::Date);
        QCOMPARE(zoe.at(1).text, std::string("2016-02-29"));
        QCOMPARE(zoe.at(1).number, 42429.0);
        QCOMPARE(zoe.at(2).text, std::string("2025-03-01"));
        QCOMPARE(zoe.at(3).kind, Kind::Empty);
        QCOMPARE(zoe.at(5).kind, Kind::Number);
        QCOMPARE(zoe.at(5).text, std::string("12.5"));
        QCOMPARE(zoe.at(6).kind, Kind::Number);
        QCOMPARE(zoe.at(6).text, std::string("25"));
        // Chloé's notes: two lines in one cell of the hidden column.
        QCOMPARE(read.rows.at(8).at(4).text, std::string("speaks French at home\nneeds extra time"));
        // The blank row (13) is not handed on; Noah's 32+0 is text, Ben's
        // 36 a number.
        QVERIFY(!read.rows.contains(13));
        QCOMPARE(read.rows.at(14).at(3).kind, Kind::Text);
        QCOMPARE(read.rows.at(14).at(3).text, std::string("32+0"));
        QCOMPARE(read.rows.at(16).at(3).kind, Kind::Number);
        QCOMPARE(read.rows.at(16).at(3).text, std::string("36"));
        // The impossible date stays the text it was typed as.
        QCOMPARE(read.rows.at(17).at(1).kind, Kind::Text);
        QVERIFY(read.rows.at(17).at(1).text.find("31") != std::string::npos);
    }

    void serialDates_data()
    {
        QTest::addColumn<double>("serial");
        QTest::addColumn<bool>("date1904");
        QTest::addColumn<QString>("text");
        QTest::newRow("first day") << 1.0 << false << "1900-01-01";
        QTest::newRow("last true day of February 1900") << 59.0 << false << "1900-02-28";
        QTest::newRow("the day that never was") << 60.0 << false << "1900-02-29";
        QTest::newRow("the day after it") << 61.0 << false << "1900-03-01";
        QTest::newRow("1 January 2016") << 42370.0 << false << "2016-01-01";
        QTest::newRow("a time of day is dropped") << 42429.75 << false << "2016-02-29";
        QTest::newRow("31 December 9999") << 2958465.0 << false << "9999-12-31";
        QTest::newRow("past 9999") << 2958466.0 << false << "";
        QTest::newRow("day zero") << 0.0 << false << "";
        QTest::newRow("negative") << -5.0 << false << "";
        QTest::newRow("1904: day zero") << 0.0 << true << "1904-01-01";
        QTest::newRow("1904: 29 February 2016") << 40967.0 << true << "2016-02-29";
        QTest::newRow("1904: negative") << -1.0 << true << "";
    }

    void serialDates()
    {
        QFETCH(double, serial);
        QFETCH(bool, date1904);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(batch::serialDateText(serial, date1904)), text);
    }

    void dateFormats_data()
    {
        QTest::addColumn<int>("builtIn");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("date");
        QTest::newRow("built-in short date") << 14 << "" << true;
        QTest::newRow("built-in d-mmm-yy") << 15 << "" << true;
        QTest::newRow("built-in date and time") << 22 << "" << true;
        QTest::newRow("built-in mm:ss") << 45 << "" << true;
        QTest::newRow("built-in 0.00") << 2 << "" << false;
        QTest::newRow("built-in text") << 49 << "" << false;
        QTest::newRow("German date with its language") << 164 << "[$-407]DD.MM.YY" << true;
        QTest::newRow("four-digit year") << 165 << "dd/mm/yyyy" << true;
        QTest::newRow("month and year") << 166 << "mmm yyyy" << true;
        QTest::newRow("General") << 167 << "General" << false;
        QTest::newRow("a number") << 168 << "#,##0.00" << false;
        QTest::newRow("a time: m is minutes") << 169 << "h:mm" << false;
        QTest::newRow("elapsed hours") << 170 << "[h]:mm:ss" << false;
        QTest::newRow("d in quotes") << 171 << "0\" days\"" << false;
        QTest::newRow("escaped y") << 172 << "0\\y" << false;
        QTest::newRow("colour in brackets") << 173 << "[Red]0.0" << false;
    }

    void dateFormats()
    {
        QFETCH(int, builtIn);
        QFETCH(QString, code);
        QFETCH(bool, date);
        QCOMPARE(batch::isDateFormat(code.isEmpty() ? builtIn : 0, code.toStdString()), date);
    }

    void cellTexts_data()
    {
        QTest::addColumn<QByteArray>("cellXml");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("a number as Excel writes it")
            << QByteArray("<c r=\"A2\"><v>32.299999999999997</v></c>") << Kind::Number << "32.3";
        QTest::newRow("a whole number") << QByteArray("<c r=\"A2\"><v>36</v></c>") << Kind::Number << "36";
        QTest::newRow("inline string") << QByteArray("<c r=\"A2\" t=\"inlineStr\"><is><t>32.3</t></is></c>")
                                       << Kind::Text << "32.3";
        QTest::newRow("rich text runs") << QByteArray(
            "<c r=\"A2\" t=\"inlineStr\"><is><r><t>Ren</t></r><r><t>\u00e9e</t></r></is></c>")
                                        << Kind::Text << "Ren\u00e9e";
        QTest::newRow("a formula's string")
            << QByteArray("<c r=\"A2\" t=\"str\"><f>A1&amp;\"x\"</f><v>Nox</v></c>") << Kind::Text << "Nox";
        QTest::newRow("a formula's number") << QByteArray("<c r=\"A2\"><f>2*3</f><v>6</v></c>") << Kind::Number << "6";
        QTest::newRow("true") << QByteArray("<c r=\"A2\" t=\"b\"><v>1</v></c>") << Kind::Boolean << "TRUE";
        QTest::newRow("an error") << QByteArray("<c r=\"A2\" t=\"e\"><v>#N/A</v></c>") << Kind::Text << "#N/A";
        QTest::newRow("an ISO date cell")
            << QByteArray("<c r=\"A2\" t=\"d\"><v>2016-02-29T00:00:00</v></c>") << Kind::Date << "2016-02-29";
        QTest::newRow("an ISO date its month lacks")
            << QByteArray("<c r=\"A2\" t=\"d\"><v>2016-02-31</v></c>") << Kind::Text << "2016-02-31";
        QTest::newRow("a row numbered before the last")
            << QByteArray("<c r=\"A2\"><v>1</v></c></row><row r=\"1\"><c r=\"A1\"><v>2</v></c>") << Kind::Number << "1";
        QTest::newRow("a column past Z") << QByteArray("<c r=\"A2\"><v>1</v></c><c r=\"AB2\"><v>2</v></c>")
                                         << Kind::Number << "1";
    }

    // A cell of the second row, in a sheet of the smallest workbook.
    void cellTexts()
    {
        QFETCH(QByteArray, cellXml);
        QFETCH(Kind, kind);
        QFETCH(QString, text);
        const Sheet read = readSheet(
            xlsxWith(kSheetStart + "<row r=\"2\">" + cellXml.toStdString() + "</row>" + kSheetEnd));
        QVERIFY2(read.read.problem.empty(), read.read.problem.c_str());
        QVERIFY(read.rows.contains(2));
        QCOMPARE(read.rows.at(2).at(0).kind, kind);
        QCOMPARE(QString::fromStdString(read.rows.at(2).at(0).text), text);
        if (cellXml.contains("<row r=\"1\">")) {
            QVERIFY(!read.rows.contains(1));
            QCOMPARE(read.rows.at(3).at(0).text, std::string("2"));
        }
        if (cellXml.contains("AB2")) {
            QCOMPARE(read.rows.at(2).size(), std::size_t(28));
            QCOMPARE(read.rows.at(2).at(27).text, std::string("2"));
        }
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("message");
        const QByteArray good = readFile(kCorpus + QStringLiteral("/en-us_default.xlsx"));
        QTest::newRow("plain bytes") << QByteArray("hello") << ""
                                     << "it is not a workbook";
        QTest::newRow("a zip cut short") << good.left(good.size() / 2) << ""
                                         << "the workbook is damaged";
        QByteArray garbled = good;
        for (qsizetype i = garbled.size() / 3; i < garbled.size() / 3 + 200; ++i)
            garbled[i] = char(garbled[i] ^ 0x5a);
        QTest::newRow("a zip with garbled bytes") << garbled << ""
                                                  << "the workbook is damaged";
        QTest::newRow("a zip of something else")
            << makeZip({{"mimetype", "application/vnd.oasis.opendocument.text"}, {"word.xml", "<a/>"}}) << ""
            << "it is a zip file, but not a workbook";
        QTest::newRow("XML out of place") << xlsxWith(kSheetStart + "<row r=\"1\"><c><v>1</v></row>" + kSheetEnd) << ""
                                          << "the workbook is damaged";
        QTest::newRow("a shared string that is not there")
            << xlsxWith(kSheetStart + "<row r=\"1\"><c t=\"s\"><v>7</v></c></row>" + kSheetEnd) << ""
            << "the workbook is damaged";
        QByteArray compound("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
        compound.append(QByteArray(504, '\0'));
        QTest::newRow("an old .xls") << compound << ""
                                     << "an old Excel workbook (.xls)";
        QByteArray encrypted = compound;
        encrypted.append(QByteArray("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32));
        QTest::newRow("an .xlsx with a password") << encrypted << ""
                                                  << "protected by a password";
        QTest::newRow("no sheet of that name") << good << "Class 4a"
                                               << "no sheet named \"Class 4a\"; its sheets are: \"Class\", \"Notes\"";
        // Past the limit of a part (1 MB here), counted as it inflates.
        QTest::newRow("a part expanding past the limit")
            << xlsxWith(kSheetStart + std::string(3 << 20, ' ') + kSheetEnd) << ""
            << "expands to more than 1 MB";
    }

    // One message, and no row handed on.
    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, sheet);
        QFETCH(QString, message);
        batch::WorkbookLimits limits;
        limits.partBytes = 1 << 20;
        limits.totalBytes = 2 << 20;
        const Sheet read = readSheet(bytes, sheet.toStdString(), limits);
        QVERIFY2(QString::fromStdString(read.read.problem).contains(message), read.read.problem.c_str());
        QVERIFY(read.rows.empty());
    }

    // The parts together past the total limit, each below its own.
    void totalLimit()
    {
        const std::string row = "<row><c t=\"inlineStr\"><is><t>" + std::string(600 << 10, 'x') + "</t></is></c></row>";
        const QByteArray bytes = xlsxWith(kSheetStart + row + kSheetEnd, "<!--" + std::string(700 << 10, ' ') + "-->");
        batch::WorkbookLimits limits;
        limits.partBytes = 1 << 20;
        limits.totalBytes = 1 << 20;
        QVERIFY(readSheet(bytes, {}, limits).read.problem.find("expands to more than 1 MB") != std::string::npos);
        limits.totalBytes = 2 << 20;
        QVERIFY(readSheet(bytes, {}, limits).read.problem.empty());
    }

    void sameAsCsv_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("testDate");
        QTest::newRow("the rule's cases") << "rule.csv"
                                          << "dmy"
                                          << "";
        QTest::newRow("one date of testing") << "dayfirst.csv"
                                             << "dmy"
                                             << "02.03.2026";
        QTest::newRow("month first, no order given") << "us_dates.csv"
                                                     << ""
                                                     << "";
        QTest::newRow("semicolons, two-digit years") << "twodigit_de.csv"
                                                     << "dmy"
                                                     << "";
        QTest::newRow("rows wider than the header") << "wide.csv"
                                                    << ""
                                                    << "";
        QTest::newRow("an unused column") << "unusedgestation.csv"
                                          << ""
                                          << "";
    }

    // A list fed as rows of cells (a title row above it) is worked as the
    // same list read from CSV: the same output, row for row.
    void sameAsCsv()
    {
        QFETCH(QString, file);
        QFETCH(QString, order);
        QFETCH(QString, testDate);
        QByteArray text = readFile(kData + QLatin1Char('/') + file);
        text.replace("@YEAR@", QByteArray::number(QDate::currentDate().year()));
        batch::ClassListOptions options;
        if (order == QLatin1String("dmy"))
            options.order = age::DateOrder::DayMonthYear;
        options.testDate = testDate.toStdString();
        options.outputDelimiter = ',';
        const int year = QDate::currentDate().year();
        const batch::ClassListRun csv = batch::runClassList(view(text), options, year);
        QVERIFY(csv.status != batch::ClassListStatus::Unreadable);

        std::vector<std::vector<std::string>> records;
        batch::readCsv(view(text), batch::detectDelimiter(view(text).substr(0, std::size_t(text.indexOf('\n')))),
                       [&](batch::CsvRecord &record) {
                           records.emplace_back(record.views.begin(), record.views.end());
                       });
        std::string output;
        batch::ClassListStream rows(
            options, year,
            [&](std::string_view bytes) {
                output.append(bytes);
                return true;
            },
            64);
        const std::vector<std::string_view> title = {"Class 3b"};
        QVERIFY(rows.feedRow(1, title));
        for (std::size_t i = 0; i < records.size(); ++i) {
            std::vector<std::string_view> cells(records[i].begin(), records[i].end());
            // A sheet's row ends at its last cell that holds anything.
            while (!cells.empty() && cells.back().empty())
                cells.pop_back();
            if (!cells.empty())
                rows.feedRow(i + 3, cells);
        }
        QCOMPARE(rows.finish(), csv.status);
        QCOMPARE(rows.headerRow(), std::size_t(3));
        QCOMPARE(rows.rowsAboveHeader(), std::size_t(1));
        // Row numbers in the notes are the sheet's, two more than the CSV's.
        QCOMPARE(QString::fromStdString(output).count(QLatin1Char('\n')),
                 QString::fromStdString(csv.output).count(QLatin1Char('\n')));
        QCOMPARE(QString::fromStdString(output), QString::fromStdString(csv.output));
    }

    // No row names the columns: the first row's reason.
    void noHeader()
    {
        batch::ClassListStream rows({}, 2026, [](std::string_view) { return true; });
        const std::vector<std::string_view> cells = {"Name", "Born on"};
        QVERIFY(rows.feedRow(1, cells));
        QCOMPARE(rows.finish(), batch::ClassListStatus::Unreadable);
        QVERIFY(rows.problem().find("dates of birth") != std::string::npos);
    }

    // The writer's workbook read back: the cells as they were given, the
    // ages as numbers, the decimal years to the hundredth, the notes and
    // refusals as text; nothing but the workbook in its folder.
    void writtenWorkbook()
    {
        QTemporaryDir folder;
        const std::string path = folder.filePath(QStringLiteral("ages.xlsx")).toStdString();
        batch::ClassListOptions options;
        options.testDate = "2026-03-02";
        {
            batch::WorkbookRowWriter writer(path, "Class 3b");
            batch::ClassListStream rows(options, 2026, writer);
            const std::vector<batch::WorkbookCell> typed = {
                {Kind::Text, "Ana", 0, {}, 0},
                {Kind::Date, "2016-02-29", 42429, "dd.mm.yyyy", 0},
                {Kind::Number, "32.3", 32.3, {}, 0},
            };
            const std::vector<std::string_view> header = {"Name", "Date of birth", "Score"};
            QVERIFY(rows.feedRow(1, header));
            std::vector<std::string_view> cells;
            for (const batch::WorkbookCell &cell : typed)
                cells.emplace_back(cell.text);
            writer.setCells(&typed);
            QVERIFY(rows.feedRow(2, cells));
            writer.setCells(nullptr);
            const std::vector<std::string_view> refused = {"Ben", "2016-02-31", "x"};
            QVERIFY(rows.feedRow(4, refused));
            QCOMPARE(rows.finish(), batch::ClassListStatus::SomeRefused);
            QVERIFY2(writer.commit(), writer.problem().c_str());
        }
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("ages.xlsx")});

        const Sheet read = readSheet(readFile(QString::fromStdString(path)));
        QVERIFY2(read.read.problem.empty(), read.read.problem.c_str());
        QCOMPARE(read.read.sheet, std::string("Class 3b"));
        QCOMPARE(read.rows.at(1).at(3).text, std::string("Years"));
        QCOMPARE(read.rows.at(1).at(14).text, std::string("Error"));
        const std::vector<batch::WorkbookCell> &ana = read.rows.at(2);
        QCOMPARE(ana.at(0).kind, Kind::Text);
        QCOMPARE(ana.at(1).kind, Kind::Date);
        QCOMPARE(ana.at(1).text, std::string("2016-02-29"));
        QCOMPARE(ana.at(1).format, std::string("dd.mm.yyyy"));
        QCOMPARE(ana.at(2).kind, Kind::Number);
        QCOMPARE(ana.at(2).text, std::string("32.3"));
        // 2016-02-29 to 2026-03-02: 10 years, 0 months, 3 days (Years,
        // Months, Days from column D); 3654 days; 10.00 decimal years.
        QCOMPARE(ana.at(3).kind, Kind::Number);
        QCOMPARE(ana.at(3).text, std::string("10"));
        QCOMPARE(ana.at(5).text, std::string("3"));
        QCOMPARE(ana.at(8).text, std::string("3654"));
        QCOMPARE(ana.at(9).kind, Kind::Number);
        QCOMPARE(ana.at(9).text, std::string("10"));
        // Row 3 was blank; Ben's refusal in row 4, as text, no figures.
        QVERIFY(!read.rows.contains(3));
        const std::vector<batch::WorkbookCell> &ben = read.rows.at(4);
        QCOMPARE(ben.at(1).kind, Kind::Text);
        QCOMPARE(ben.at(3).kind, Kind::Empty);
        QCOMPARE(ben.size(), std::size_t(15));
        QCOMPARE(ben.at(14).kind, Kind::Text);
        QVERIFY(!ben.at(14).text.empty());
    }

    void nothingWrittenOnFailure_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("secondBirth");
        // Day first chosen, a date that reads month first alone: the rows
        // are taken back before any is released, and the writer refuses.
        QTest::newRow("taken back") << "dmy"
                                    << "04/13/2016";
        // A date of each order: the first row was released, and the run
        // ends Unreadable, for which a caller does not commit.
        QTest::newRow("ended past the first row") << ""
                                                  << "13/04/2016";
    }

    // A list that cannot be worked leaves nothing behind, not even a part.
    void nothingWrittenOnFailure()
    {
        QFETCH(QString, order);
        QFETCH(QString, secondBirth);
        QTemporaryDir folder;
        const std::string path = folder.filePath(QStringLiteral("ages.xlsx")).toStdString();
        const std::string second = secondBirth.toStdString();
        {
            batch::ClassListOptions options;
            if (order == QLatin1String("dmy"))
                options.order = age::DateOrder::DayMonthYear;
            batch::WorkbookRowWriter writer(path, "List");
            batch::ClassListStream rows(options, 2026, writer);
            const std::vector<std::string_view> header = {"Name", "Date of birth", "Date of testing"};
            const std::vector<std::string_view> first = {"Ana", "04/12/2016", "05/10/2025"};
            const std::vector<std::string_view> next = {"Ben", second, "2025-05-04"};
            const std::vector<std::string_view> third = {"Cy", "12/31/2016", "2025-05-04"};
            rows.feedRow(1, header);
            rows.feedRow(2, first);
            rows.feedRow(3, next);
            rows.feedRow(4, third);
            QCOMPARE(rows.finish(), batch::ClassListStatus::Unreadable);
            if (order == QLatin1String("dmy"))
                QVERIFY(!writer.commit());
        }
        QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestWorkbook)
#include "tst_workbook.moc"
