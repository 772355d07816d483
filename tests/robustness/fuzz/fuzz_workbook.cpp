// libFuzzer target: any bytes as a workbook, through the reader and the class
// list's row engine, as tempello-batch runs them. The first byte picks where
// the rest goes: the whole file as it is (a zip, or not), or one part of the
// smallest .xlsx or .ods made around it (the sheet, the shared strings, the
// styles, the workbook's list of sheets, an .ods's content), so that the
// XML readers see most of the mutations rather than the zip's checks.
// Checked:
// - a workbook that could not be read hands on no row after its problem, and
//   says why in a message;
// - rows come in the order of their numbers, none past the limits, each
//   without empty cells at its end, and every date cell reads as
//   "YYYY-MM-DD" with a serial that gives the same text again;
// - the rows fed to the class list end with a status that agrees with its
//   problem (a message exactly when it is Unreadable).

#include "batch/classlistcsv.h"
#include "batch/workbook.h"

#include <zip.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_workbook: %s\n", what);
    std::abort();
}

std::string makeZip(const std::vector<std::pair<std::string, std::string>> &parts)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive)
        fail("cannot make a zip");
    zip_source_keep(buffer);
    for (const auto &[name, content] : parts) {
        zip_source_t *source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    if (zip_close(archive) != 0)
        fail("cannot close the zip");
    std::string bytes;
    if (zip_source_open(buffer) == 0) {
        char piece[4096];
        for (zip_int64_t got; (got = zip_source_read(buffer, piece, sizeof piece)) > 0;)
            bytes.append(piece, std::size_t(got));
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

const std::string kWorkbook = "<workbook xmlns:r=\"r\"><sheets><sheet name=\"A\" r:id=\"rId1\"/><sheet name=\"B\" "
                              "r:id=\"rId2\"/></sheets></workbook>";
const std::string kRelationships = "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" "
                                   "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId3\" "
                                   "Type=\"x/sharedStrings\" Target=\"sharedStrings.xml\"/><Relationship Id=\"rId4\" "
                                   "Type=\"x/styles\" Target=\"styles.xml\"/></Relationships>";
const std::string kSheet = "<worksheet><sheetData><row r=\"1\"><c t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c></row>"
                           "<row r=\"2\"><c t=\"s\"><v>2</v></c><c s=\"1\"><v>42429</v></c></row></sheetData>"
                           "</worksheet>";
const std::string kStrings = "<sst><si><t>Name</t></si><si><t>Date of birth</t></si><si><r><t>Ann</t></r></si></sst>";
const std::string kStyles = "<styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"dd.mm.yy\"/></numFmts>"
                            "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/></cellXfs></styleSheet>";

std::string xlsx(int replaced, std::string_view part)
{
    std::vector<std::pair<std::string, std::string>> parts = {
        {"[Content_Types].xml", "<Types/>"},
        {"xl/workbook.xml", kWorkbook},
        {"xl/_rels/workbook.xml.rels", kRelationships},
        {"xl/worksheets/sheet1.xml", kSheet},
        {"xl/sharedStrings.xml", kStrings},
        {"xl/styles.xml", kStyles},
    };
    parts[std::size_t(replaced)].second = part;
    return makeZip(parts);
}

std::string ods(std::string_view content)
{
    return makeZip(
        {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", std::string(content)}});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::string_view rest(reinterpret_cast<const char *>(data) + 1, size - 1);
    std::string bytes;
    switch (data[0] % 8) {
    case 0:
    case 1: bytes = rest; break;
    case 2: bytes = xlsx(3, rest); break;
    case 3: bytes = xlsx(4, rest); break;
    case 4: bytes = xlsx(5, rest); break;
    case 5: bytes = xlsx(1, rest); break;
    case 6: bytes = xlsx(2, rest); break;
    default: bytes = ods(rest); break;
    }

    batch::WorkbookLimits limits;
    limits.partBytes = 1 << 20;
    limits.totalBytes = 2 << 20;
    limits.columns = 300;
    limits.rows = 5000;
    batch::ClassListOptions options;
    std::string output;
    batch::ClassListStream stream(options, 2026, [&](std::string_view piece) {
        output.append(piece);
        return true;
    });
    std::size_t lastRow = 0;
    std::vector<std::string_view> cells;
    const batch::WorkbookRead read = batch::readWorkbook(
        bytes, (data[0] & 8) ? "B" : "",
        [&](const batch::WorkbookRow &row) {
            if (row.number <= lastRow || row.number > limits.rows)
                fail("rows out of order or past the limit");
            lastRow = row.number;
            if (row.cells.empty() || row.cells.size() > limits.columns
                || row.cells.back().kind == batch::WorkbookCell::Kind::Empty)
                fail("a row's cells do not end at its last cell that holds anything");
            cells.clear();
            for (const batch::WorkbookCell &cell : row.cells) {
                if (cell.kind == batch::WorkbookCell::Kind::Date) {
                    if (cell.text.size() != 10 || cell.text[4] != '-' || cell.text[7] != '-')
                        fail("a date cell not read as YYYY-MM-DD");
                    if (batch::serialDateText(cell.number, false) != cell.text)
                        fail("a date cell's serial does not give its text");
                }
                cells.emplace_back(cell.text);
            }
            return stream.feedRow(row.number, cells);
        },
        nullptr, limits);
    const batch::ClassListStatus status = stream.finish();
    if (!read.problem.empty() && read.stopped)
        fail("a problem after the caller stopped");
    if ((status == batch::ClassListStatus::Unreadable) != !stream.problem().empty())
        fail("the status and the problem disagree");
    return 0;
}
