#include "batch/workbook.h"

#include <expat.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

namespace batch {

namespace {

constexpr std::string_view kZipSignature = "PK\x03\x04";
constexpr std::string_view kCompoundFileSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

// An encrypted .xlsx is a compound file holding a stream of this name (its
// directory writes names in UTF-16).
constexpr char kEncryptedPackage[] = "E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0";

const char *const kNotWorkbook = TEMPELLO_TEXT("ClassList", "it is not a workbook (.xlsx or .ods) nor a text file");
const char *const kZipNotWorkbook = TEMPELLO_TEXT("ClassList", "it is a zip file, but not a workbook (.xlsx or .ods)");
const char *const kDamaged = TEMPELLO_TEXT("ClassList", "the workbook is damaged and cannot be read (%1)");
const char *const kEncrypted = TEMPELLO_TEXT("ClassList", "the workbook is protected by a password, which Tempello "
                                                          "cannot open: open it in Excel or LibreOffice Calc and save "
                                                          "it again without the password, as .xlsx or CSV");
const char *const kOldExcel = TEMPELLO_TEXT("ClassList", "it is an old Excel workbook (.xls), which Tempello cannot "
                                                         "read: open it in Excel or LibreOffice Calc and save it as "
                                                         ".xlsx or CSV");
const char *const kTooLargeWorkbook = TEMPELLO_TEXT("ClassList", "the workbook expands to more than %1 MB, more than "
                                                                 "a class list holds: it is not read");
const char *const kNoSheet = TEMPELLO_TEXT("ClassList", "the workbook has no sheet named \"%1\"; its sheets are: %2");
const char *const kNoSheets = TEMPELLO_TEXT("ClassList", "the workbook has no sheets");

class Texts
{
public:
    explicit Texts(const age::Words *words)
        : words_(words ? *words : age::englishWords())
    {
    }
    std::string operator()(const char *source) const { return words_.text("ClassList", source); }

private:
    const age::Words &words_;
};

// The days from 1 January 1970 to a date of the proleptic Gregorian
// calendar, and back.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, std::int64_t &y, unsigned &m, unsigned &d)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

std::string isoDate(std::int64_t y, unsigned m, unsigned d)
{
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(y), m, d);
    return text;
}

// Serial 1 on the 1900 system is 1 January 1900; from 61 on, the serials
// count the 29 February 1900 that never was.
const std::int64_t kDay1900 = daysFromCivil(1899, 12, 31);
const std::int64_t kDay1904 = daysFromCivil(1904, 1, 1);
constexpr double kLastSerial = 2958465; // 31 December 9999

// "2016-02-29" or "2016-02-29T10:00:00" as its serial on the 1900 system.
std::optional<double> serialOfIsoDate(std::string_view text)
{
    if (text.size() < 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    if (std::from_chars(text.data(), text.data() + 4, y).ptr != text.data() + 4
        || std::from_chars(text.data() + 5, text.data() + 7, m).ptr != text.data() + 7
        || std::from_chars(text.data() + 8, text.data() + 10, d).ptr != text.data() + 10 || m < 1 || m > 12 || d < 1
        || d > 31)
        return std::nullopt;
    // A day the month does not have (2016-02-31) is no date.
    std::int64_t checkYear = 0;
    unsigned checkMonth = 0;
    unsigned checkDay = 0;
    civilFromDays(daysFromCivil(y, m, d), checkYear, checkMonth, checkDay);
    if (checkYear != y || checkMonth != m || checkDay != d)
        return std::nullopt;
    const std::int64_t days = daysFromCivil(y, m, d) - kDay1900;
    if (days < 1)
        return std::nullopt;
    // Past the 28 February 1900, one more for the day that never was.
    return double(days >= 60 ? days + 1 : days);
}

// The local part of a name expat gives as "namespace\1local".
constexpr char kNamespaceSeparator = '\x01';
std::string_view localName(const XML_Char *name)
{
    std::string_view text(name);
    const std::size_t separator = text.rfind(kNamespaceSeparator);
    return separator == std::string_view::npos ? text : text.substr(separator + 1);
}

const char *attribute(const XML_Char **attributes, std::string_view name)
{
    for (; attributes && attributes[0]; attributes += 2) {
        if (localName(attributes[0]) == name)
            return attributes[1];
    }
    return nullptr;
}

std::string_view attributeOr(const XML_Char **attributes, std::string_view name, std::string_view fallback = {})
{
    const char *value = attribute(attributes, name);
    return value ? std::string_view(value) : fallback;
}

template<typename Number>
std::optional<Number> numberAttribute(const XML_Char **attributes, std::string_view name)
{
    const char *value = attribute(attributes, name);
    if (!value)
        return std::nullopt;
    Number number{};
    const char *end = value + std::strlen(value);
    if (std::from_chars(value, end, number).ptr != end)
        return std::nullopt;
    return number;
}

bool isTrue(std::string_view value)
{
    return value == "1" || value == "true";
}

// A part's elements as they are read.
class XmlHandler
{
public:
    virtual ~XmlHandler() = default;
    virtual void start(std::string_view name, const XML_Char **attributes) = 0;
    virtual void end(std::string_view name) = 0;
    virtual void text(std::string_view) {}
    // Set to end the reading early: what was wanted is read, or the caller
    // asked to stop, or problem says what is wrong.
    bool stop = false;
    std::string problem;
};

// The workbook's zip, opened in place on the bytes.
class Archive
{
public:
    Archive(std::string_view bytes, const WorkbookLimits &limits, const Texts &texts)
        : limits_(limits)
        , texts_(texts)
    {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t *source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        if (source)
            archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (!archive_) {
            if (source)
                zip_source_free(source);
            problem = age::fill(texts_(kDamaged), {zip_error_strerror(&error)});
        }
        zip_error_fini(&error);
    }
    ~Archive()
    {
        if (archive_)
            zip_discard(archive_);
    }
    Archive(const Archive &) = delete;
    Archive &operator=(const Archive &) = delete;

    bool open() const { return archive_ != nullptr; }
    std::string problem;

    bool has(const std::string &name) const { return find(name).has_value(); }

    // Reads a part through the handler. False when the part is not there (no
    // problem then) or when reading it failed (problem says why).
    bool read(const std::string &name, XmlHandler &handler)
    {
        const std::optional<zip_uint64_t> index = find(name);
        if (!index)
            return false;
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive_, *index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_ENCRYPTION_METHOD)
            && stat.encryption_method != ZIP_EM_NONE) {
            problem = texts_(kEncrypted);
            return false;
        }
        zip_file_t *file = zip_fopen_index(archive_, *index, 0);
        if (!file) {
            zip_error_t *error = zip_get_error(archive_);
            const int code = zip_error_code_zip(error);
            problem = code == ZIP_ER_NOPASSWD || code == ZIP_ER_ENCRNOTSUPP || code == ZIP_ER_WRONGPASSWD
                          ? texts_(kEncrypted)
                          : age::fill(texts_(kDamaged), {zip_error_strerror(error)});
            return false;
        }
        std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreateNS(nullptr,
                                                                                               kNamespaceSeparator),
                                                                            &XML_ParserFree);
        XML_SetUserData(parser.get(), &handler);
        XML_SetElementHandler(
            parser.get(),
            [](void *data, const XML_Char *name, const XML_Char **attributes) {
                static_cast<XmlHandler *>(data)->start(localName(name), attributes);
            },
            [](void *data, const XML_Char *name) { static_cast<XmlHandler *>(data)->end(localName(name)); });
        XML_SetCharacterDataHandler(parser.get(), [](void *data, const XML_Char *text, int length) {
            static_cast<XmlHandler *>(data)->text(std::string_view(text, std::size_t(length)));
        });
        std::vector<char> buffer(std::size_t(1) << 16);
        std::uint64_t partRead = 0;
        bool ok = true;
        for (;;) {
            const zip_int64_t got = zip_fread(file, buffer.data(), buffer.size());
            if (got < 0) {
                problem = age::fill(texts_(kDamaged), {zip_error_strerror(zip_file_get_error(file))});
                ok = false;
                break;
            }
            partRead += std::uint64_t(got);
            read_ += std::uint64_t(got);
            if (partRead > limits_.partBytes || read_ > limits_.totalBytes) {
                const std::uint64_t limit = partRead > limits_.partBytes ? limits_.partBytes : limits_.totalBytes;
                problem = age::fill(texts_(kTooLargeWorkbook),
                                    {std::to_string(std::max<std::uint64_t>(1, (limit + (1 << 20) - 1) >> 20))});
                ok = false;
                break;
            }
            if (XML_Parse(parser.get(), buffer.data(), int(got), got == 0) != XML_STATUS_OK) {
                if (!handler.stop)
                    problem = age::fill(texts_(kDamaged),
                                        {name + ", line " + std::to_string(XML_GetCurrentLineNumber(parser.get()))
                                         + ": " + XML_ErrorString(XML_GetErrorCode(parser.get()))});
                ok = handler.stop;
                break;
            }
            if (handler.stop || got == 0)
                break;
            // The handler is called from within XML_Parse: a stop is seen
            // at the next piece.
        }
        zip_fclose(file);
        if (ok && !handler.problem.empty()) {
            problem = age::fill(texts_(kDamaged), {name + ": " + handler.problem});
            ok = false;
        }
        return ok;
    }

private:
    std::optional<zip_uint64_t> find(const std::string &name) const
    {
        const zip_int64_t index = zip_name_locate(archive_, name.c_str(), ZIP_FL_NOCASE);
        if (index < 0)
            return std::nullopt;
        return zip_uint64_t(index);
    }

    zip_t *archive_ = nullptr;
    const WorkbookLimits &limits_;
    const Texts &texts_;
    std::uint64_t read_ = 0;
};

// A path inside the zip, from a relationship's target.
std::string resolvePath(std::string_view base, std::string_view target)
{
    std::vector<std::string> parts;
    const auto split = [&parts](std::string_view path) {
        while (!path.empty()) {
            const std::size_t slash = path.find('/');
            const std::string_view part = path.substr(0, slash);
            if (part == "..") {
                if (!parts.empty())
                    parts.pop_back();
            } else if (!part.empty() && part != ".") {
                parts.emplace_back(part);
            }
            if (slash == std::string_view::npos)
                break;
            path.remove_prefix(slash + 1);
        }
    };
    if (!target.starts_with('/'))
        split(base);
    split(target);
    std::string path;
    for (const std::string &part : parts)
        path += (path.empty() ? "" : "/") + part;
    return path;
}

std::string folderOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

// ---- Office Open XML ----

struct Relationship
{
    std::string type;
    std::string target;
};

class RelationshipsHandler : public XmlHandler
{
public:
    std::map<std::string, Relationship> byId;
    void start(std::string_view name, const XML_Char **attributes) override
    {
        if (name == "Relationship" && attribute(attributes, "Id"))
            byId[attribute(attributes, "Id")] = {std::string(attributeOr(attributes, "Type")),
                                                 std::string(attributeOr(attributes, "Target"))};
    }
    void end(std::string_view) override {}
    std::string targetOfType(std::string_view suffix) const
    {
        for (const auto &[id, relationship] : byId) {
            if (std::string_view(relationship.type).ends_with(suffix))
                return relationship.target;
        }
        return {};
    }
};

struct SheetEntry
{
    std::string name;
    std::string relationship;
    bool hidden = false;
};

class WorkbookHandler : public XmlHandler
{
public:
    std::vector<SheetEntry> sheets;
    bool date1904 = false;
    void start(std::string_view name, const XML_Char **attributes) override
    {
        if (name == "sheet") {
            const std::string_view state = attributeOr(attributes, "state");
            sheets.push_back({std::string(attributeOr(attributes, "name")), std::string(attributeOr(attributes, "id")),
                              state == "hidden" || state == "veryHidden"});
        } else if (name == "workbookPr") {
            date1904 = isTrue(attributeOr(attributes, "date1904"));
        }
    }
    void end(std::string_view) override {}
};

// The number formats of the cells' styles, by the style's index.
class StylesHandler : public XmlHandler
{
public:
    struct Format
    {
        int id = 0;
        bool date = false;
    };
    std::unordered_map<int, std::string> codes;
    std::vector<Format> styles;

    void start(std::string_view name, const XML_Char **attributes) override
    {
        if (name == "numFmt") {
            if (const auto id = numberAttribute<int>(attributes, "numFmtId"))
                codes[*id] = attributeOr(attributes, "formatCode");
        } else if (name == "cellXfs") {
            inCellStyles_ = true;
        } else if (name == "xf" && inCellStyles_) {
            styles.push_back({numberAttribute<int>(attributes, "numFmtId").value_or(0)});
        }
    }
    void end(std::string_view name) override
    {
        if (name == "cellXfs")
            inCellStyles_ = false;
    }
    void settle()
    {
        for (Format &format : styles) {
            const auto code = codes.find(format.id);
            format.date = isDateFormat(code == codes.end() ? format.id : 0,
                                       code == codes.end() ? std::string_view() : std::string_view(code->second));
        }
    }

private:
    bool inCellStyles_ = false;
};

class SharedStringsHandler : public XmlHandler
{
public:
    std::vector<std::string> strings;
    void start(std::string_view name, const XML_Char **) override
    {
        if (name == "si") {
            strings.emplace_back();
            inItem_ = true;
        } else if (name == "rPh") {
            // A phonetic reading shown above the text, not the text.
            ++skipped_;
        } else if (name == "t" && inItem_ && skipped_ == 0) {
            inText_ = true;
        }
    }
    void end(std::string_view name) override
    {
        if (name == "si")
            inItem_ = false;
        else if (name == "rPh")
            --skipped_;
        else if (name == "t")
            inText_ = false;
    }
    void text(std::string_view text) override
    {
        if (inText_)
            strings.back().append(text);
    }

private:
    bool inItem_ = false;
    bool inText_ = false;
    int skipped_ = 0;
};

// A column's letters ("AB" of "AB12") as its index from 0.
std::optional<std::size_t> columnOfReference(std::string_view reference)
{
    std::size_t column = 0;
    std::size_t letters = 0;
    for (const char c : reference) {
        if (c >= 'A' && c <= 'Z')
            column = column * 26 + std::size_t(c - 'A' + 1);
        else if (c >= 'a' && c <= 'z')
            column = column * 26 + std::size_t(c - 'a' + 1);
        else
            break;
        if (++letters > 4)
            return std::nullopt;
    }
    if (letters == 0)
        return std::nullopt;
    return column - 1;
}

void trimRow(std::vector<WorkbookCell> &cells)
{
    while (!cells.empty() && cells.back().kind == WorkbookCell::Kind::Empty)
        cells.pop_back();
}

WorkbookCell numberCell(std::string_view text)
{
    WorkbookCell cell;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        cell.kind = WorkbookCell::Kind::Text;
        cell.text = text;
        return cell;
    }
    cell.kind = WorkbookCell::Kind::Number;
    cell.number = value;
    cell.text = shortestNumberText(value);
    return cell;
}

class SheetHandler : public XmlHandler
{
public:
    SheetHandler(const std::vector<std::string> &strings, const StylesHandler &styles, bool date1904,
                 const WorkbookLimits &limits, const std::function<bool(const WorkbookRow &)> &onRow)
        : strings_(strings)
        , styles_(styles)
        , date1904_(date1904)
        , limits_(limits)
        , onRow_(onRow)
    {
    }

    std::vector<std::size_t> hiddenColumns;
    bool stoppedByCaller = false;

    void start(std::string_view name, const XML_Char **attributes) override
    {
        if (stop)
            return;
        if (name == "c" && inRow_) {
            inCell_ = true;
            value_.clear();
            type_ = attributeOr(attributes, "t", "n");
            style_ = numberAttribute<std::size_t>(attributes, "s").value_or(0);
            const char *reference = attribute(attributes, "r");
            const std::optional<std::size_t> column = reference ? columnOfReference(reference) : std::nullopt;
            column_ = column ? *column : nextColumn_;
            nextColumn_ = column_ + 1;
        } else if (name == "v" && inCell_) {
            inValue_ = true;
        } else if (name == "rPh") {
            ++skipped_;
        } else if (name == "t" && inCell_ && skipped_ == 0) {
            inValue_ = true;
        } else if (name == "row") {
            inRow_ = true;
            row_.cells.clear();
            nextColumn_ = 0;
            const std::optional<std::size_t> number = numberAttribute<std::size_t>(attributes, "r");
            // Rows come in order: a number not past the last one's is taken
            // as the next.
            row_.number = number && *number > row_.number ? *number : row_.number + 1;
        } else if (name == "col" && isTrue(attributeOr(attributes, "hidden"))) {
            const std::size_t first = numberAttribute<std::size_t>(attributes, "min").value_or(1);
            const std::size_t last = numberAttribute<std::size_t>(attributes, "max").value_or(first);
            for (std::size_t column = std::max<std::size_t>(first, 1);
                 column <= std::min(last, limits_.columns) && hiddenColumns.size() < limits_.columns; ++column)
                hiddenColumns.push_back(column - 1);
        }
    }

    void end(std::string_view name) override
    {
        if (stop)
            return;
        if (name == "v" || name == "t") {
            inValue_ = false;
        } else if (name == "rPh") {
            --skipped_;
        } else if (name == "c" && inCell_) {
            inCell_ = false;
            addCell();
        } else if (name == "row" && inRow_) {
            inRow_ = false;
            trimRow(row_.cells);
            if (row_.cells.empty())
                return;
            if (row_.number > limits_.rows) {
                stop = true;
                return;
            }
            if (!onRow_(row_)) {
                stoppedByCaller = true;
                stop = true;
            }
        }
    }

    void text(std::string_view text) override
    {
        if (inValue_)
            value_.append(text);
    }

private:
    void addCell()
    {
        if (column_ >= limits_.columns)
            return;
        WorkbookCell cell;
        if (type_ == "s") {
            std::size_t index = 0;
            const auto [end, error] = std::from_chars(value_.data(), value_.data() + value_.size(), index);
            if (value_.empty())
                return;
            if (error != std::errc() || end != value_.data() + value_.size() || index >= strings_.size()) {
                problem = "a cell names a shared string that is not there";
                stop = true;
                return;
            }
            cell.kind = WorkbookCell::Kind::Text;
            cell.text = strings_[index];
        } else if (type_ == "inlineStr" || type_ == "str" || type_ == "e") {
            cell.kind = WorkbookCell::Kind::Text;
            cell.text = value_;
        } else if (type_ == "b") {
            cell.kind = WorkbookCell::Kind::Boolean;
            cell.number = value_ == "1" ? 1 : 0;
            cell.text = value_ == "1" ? "TRUE" : "FALSE";
        } else if (type_ == "d") {
            if (const std::optional<double> serial = serialOfIsoDate(value_)) {
                cell.kind = WorkbookCell::Kind::Date;
                cell.number = *serial;
                cell.text = value_.substr(0, 10);
                setFormat(cell);
            } else {
                cell.kind = WorkbookCell::Kind::Text;
                cell.text = value_;
            }
        } else if (!value_.empty()) {
            cell = numberCell(value_);
            if (cell.kind == WorkbookCell::Kind::Number && style_ < styles_.styles.size()
                && styles_.styles[style_].date) {
                const double day = std::floor(cell.number);
                std::string text = serialDateText(day, date1904_);
                if (!text.empty()) {
                    cell.kind = WorkbookCell::Kind::Date;
                    cell.text = std::move(text);
                    cell.number = date1904_ ? day + 1462 : day;
                    setFormat(cell);
                }
            }
        }
        if (cell.kind == WorkbookCell::Kind::Text && cell.text.empty())
            return;
        if (row_.cells.size() <= column_)
            row_.cells.resize(column_ + 1);
        row_.cells[column_] = std::move(cell);
    }

    void setFormat(WorkbookCell &cell) const
    {
        if (style_ >= styles_.styles.size())
            return;
        const int id = styles_.styles[style_].id;
        const auto code = styles_.codes.find(id);
        if (code != styles_.codes.end())
            cell.format = code->second;
        else
            cell.builtInFormat = id;
    }

    const std::vector<std::string> &strings_;
    const StylesHandler &styles_;
    bool date1904_;
    const WorkbookLimits &limits_;
    const std::function<bool(const WorkbookRow &)> &onRow_;

    WorkbookRow row_;
    bool inRow_ = false;
    bool inCell_ = false;
    bool inValue_ = false;
    int skipped_ = 0;
    std::string value_;
    std::string type_;
    std::size_t style_ = 0;
    std::size_t column_ = 0;
    std::size_t nextColumn_ = 0;
};

void readXlsx(Archive &archive, std::string_view sheet, const std::function<bool(const WorkbookRow &)> *onRow,
              const WorkbookLimits &limits, const Texts &texts, WorkbookRead &read)
{
    read.kind = WorkbookKind::Xlsx;
    RelationshipsHandler packageRelationships;
    std::string workbookPath = "xl/workbook.xml";
    if (archive.read("_rels/.rels", packageRelationships)) {
        const std::string target = packageRelationships.targetOfType("/officeDocument");
        if (!target.empty())
            workbookPath = resolvePath("", target);
    }
    if (!archive.problem.empty())
        return;
    WorkbookHandler workbook;
    if (!archive.read(workbookPath, workbook)) {
        read.problem = archive.problem.empty() ? texts(kZipNotWorkbook) : archive.problem;
        return;
    }
    read.date1904 = workbook.date1904;
    for (const SheetEntry &entry : workbook.sheets)
        read.sheetNames.push_back(entry.name);
    if (workbook.sheets.empty()) {
        read.problem = texts(kNoSheets);
        return;
    }
    if (!onRow)
        return;

    const SheetEntry *chosen = nullptr;
    for (const SheetEntry &entry : workbook.sheets) {
        if (sheet.empty() ? !entry.hidden : entry.name == sheet) {
            chosen = &entry;
            break;
        }
    }
    if (!chosen && sheet.empty())
        chosen = &workbook.sheets.front();
    if (!chosen) {
        std::string names;
        for (const std::string &name : read.sheetNames)
            names += (names.empty() ? "" : ", ") + ("\"" + name + "\"");
        read.problem = age::fill(texts(kNoSheet), {sheet, names});
        return;
    }
    read.sheet = chosen->name;

    const std::string folder = folderOf(workbookPath);
    RelationshipsHandler relationships;
    archive.read(folder + (folder.empty() ? "" : "/") + "_rels/" + workbookPath.substr(folder.size() + !folder.empty())
                     + ".rels",
                 relationships);
    if (!archive.problem.empty()) {
        read.problem = archive.problem;
        return;
    }
    const auto pathOf = [&](std::string_view suffix, const std::string &fallback) {
        const std::string target = relationships.targetOfType(suffix);
        return target.empty() ? fallback : resolvePath(folder, target);
    };
    StylesHandler styles;
    archive.read(pathOf("/styles", folder + "/styles.xml"), styles);
    styles.settle();
    SharedStringsHandler strings;
    if (archive.problem.empty())
        archive.read(pathOf("/sharedStrings", folder + "/sharedStrings.xml"), strings);
    if (!archive.problem.empty()) {
        read.problem = archive.problem;
        return;
    }
    const auto relationship = relationships.byId.find(chosen->relationship);
    const std::string sheetPath = relationship != relationships.byId.end()
                                      ? resolvePath(folder, relationship->second.target)
                                      : std::string();
    SheetHandler handler(strings.strings, styles, workbook.date1904, limits, *onRow);
    if (sheetPath.empty() || !archive.read(sheetPath, handler)) {
        read.problem = !archive.problem.empty()
                           ? archive.problem
                           : age::fill(texts(kDamaged), {"no part for sheet \"" + chosen->name + "\""});
        return;
    }
    read.hiddenColumns = std::move(handler.hiddenColumns);
    read.stopped = handler.stoppedByCaller;
}

// ---- OpenDocument ----

class ContentHandler : public XmlHandler
{
public:
    ContentHandler(std::string_view sheet, const WorkbookLimits &limits,
                   const std::function<bool(const WorkbookRow &)> *onRow)
        : sheet_(sheet)
        , limits_(limits)
        , onRow_(onRow)
    {
    }

    std::vector<std::string> names;
    std::string chosen;
    std::vector<std::size_t> hiddenColumns;
    bool stoppedByCaller = false;

    void start(std::string_view name, const XML_Char **attributes) override
    {
        if (stoppedByCaller)
            return;
        if (name == "table" && tableDepth_++ == 0) {
            names.emplace_back(attributeOr(attributes, "name"));
            active_ = onRow_ && chosen.empty() && (sheet_.empty() || names.back() == sheet_);
            if (active_)
                chosen = names.back();
            rowNumber_ = 1;
            column_ = 0;
            columnStyles_.clear();
            return;
        }
        if (name == "date-style" || name == "time-style") {
            dateStyle_ = std::string(attributeOr(attributes, "name"));
            dateCode_.clear();
            // The language's own short date, whatever fields are listed:
            // what a workbook's built-in short date (14) shows.
            languageDate_ = name == "date-style" && attributeOr(attributes, "format-source") == "language";
        } else if (!dateStyle_.empty()) {
            const bool long_ = attributeOr(attributes, "style") == "long";
            if (name == "day")
                dateCode_ += long_ ? "dd" : "d";
            else if (name == "month")
                dateCode_ += isTrue(attributeOr(attributes, "textual")) ? (long_ ? "mmmm" : "mmm")
                                                                        : (long_ ? "mm" : "m");
            else if (name == "year")
                dateCode_ += long_ ? "yyyy" : "yy";
            else if (name == "day-of-week")
                dateCode_ += long_ ? "dddd" : "ddd";
            else if (name == "hours")
                dateCode_ += long_ ? "hh" : "h";
            else if (name == "minutes")
                dateCode_ += "mm";
            else if (name == "seconds")
                dateCode_ += "ss";
            else if (name == "am-pm")
                dateCode_ += "AM/PM";
            else if (name == "text")
                inStyleText_ = true;
        } else if (name == "style" && tableDepth_ == 0) {
            if (const char *data = attribute(attributes, "data-style-name"))
                cellStyles_[std::string(attributeOr(attributes, "name"))] = data;
        }
        if (!active_ || tableDepth_ != 1)
            return;
        if (name == "annotation") {
            ++skipped_;
        } else if (skipped_ > 0) {
            return;
        } else if (name == "table-column") {
            const std::size_t repeat = std::clamp<std::size_t>(
                numberAttribute<std::size_t>(attributes, "number-columns-repeated").value_or(1), 1, limits_.columns);
            const std::string_view defaultStyle = attributeOr(attributes, "default-cell-style-name");
            for (std::size_t i = 0; i < repeat && column_ < limits_.columns; ++i, ++column_) {
                if (attributeOr(attributes, "visibility", "visible") != "visible")
                    hiddenColumns.push_back(column_);
                if (!defaultStyle.empty() && column_ < 1024)
                    columnStyles_.resize(std::max(columnStyles_.size(), column_ + 1)),
                        columnStyles_[column_] = defaultStyle;
            }
        } else if (name == "table-row") {
            rowRepeat_ =
                std::max<std::size_t>(numberAttribute<std::size_t>(attributes, "number-rows-repeated").value_or(1), 1);
            row_.cells.clear();
            pendingEmpty_ = 0;
            inRow_ = true;
        } else if ((name == "table-cell" || name == "covered-table-cell") && inRow_) {
            inCell_ = true;
            paragraphs_ = 0;
            text_.clear();
            cellRepeat_ = std::max<std::size_t>(
                numberAttribute<std::size_t>(attributes, "number-columns-repeated").value_or(1), 1);
            valueType_ = attributeOr(attributes, "value-type");
            value_ = attributeOr(attributes, "value");
            dateValue_ = attributeOr(attributes, "date-value");
            booleanValue_ = attributeOr(attributes, "boolean-value");
            cellStyle_ = attributeOr(attributes, "style-name");
        } else if (inCell_) {
            if (name == "p" || name == "h") {
                if (paragraphs_++ > 0)
                    text_ += '\n';
                inParagraph_ = true;
            } else if (name == "s") {
                text_.append(std::min<std::size_t>(numberAttribute<std::size_t>(attributes, "c").value_or(1), 1024),
                             ' ');
            } else if (name == "tab") {
                text_ += '\t';
            } else if (name == "line-break") {
                text_ += '\n';
            }
        }
    }

    void end(std::string_view name) override
    {
        if (stoppedByCaller)
            return;
        if (name == "table" && --tableDepth_ == 0) {
            if (active_)
                stop = !collectNames_;
            active_ = false;
            return;
        }
        if (name == "date-style" || name == "time-style") {
            dateCodes_[dateStyle_] = languageDate_ ? std::string(kLanguageDate) : dateCode_;
            dateStyle_.clear();
            return;
        }
        if (name == "text" && inStyleText_) {
            inStyleText_ = false;
            return;
        }
        if (!active_ || tableDepth_ != 1)
            return;
        if (name == "annotation") {
            --skipped_;
        } else if (skipped_ > 0) {
            return;
        } else if ((name == "p" || name == "h") && inCell_) {
            inParagraph_ = false;
        } else if ((name == "table-cell" || name == "covered-table-cell") && inCell_) {
            inCell_ = false;
            addCells();
        } else if (name == "table-row" && inRow_) {
            inRow_ = false;
            trimRow(row_.cells);
            const std::size_t repeat = rowRepeat_;
            if (!row_.cells.empty()) {
                for (std::size_t i = 0; i < repeat && rowNumber_ <= limits_.rows; ++i, ++rowNumber_) {
                    row_.number = rowNumber_;
                    if (!(*onRow_)(row_)) {
                        stoppedByCaller = true;
                        stop = true;
                        return;
                    }
                }
            } else {
                rowNumber_ += std::min(repeat, limits_.rows + 1);
            }
        }
    }

    void text(std::string_view text) override
    {
        if (inStyleText_) {
            // A literal between the fields of a date's format.
            for (const char c : text) {
                if (c == '"')
                    continue;
                if (std::isalnum(static_cast<unsigned char>(c))) {
                    dateCode_ += '"';
                    dateCode_ += c;
                    dateCode_ += '"';
                } else {
                    dateCode_ += c;
                }
            }
        }
        if (active_ && inParagraph_ && skipped_ == 0)
            text_.append(text);
    }

    // Once the sheet is read: go on only to learn the other sheets' names.
    bool collectNames_ = true;

private:
    void addCells()
    {
        WorkbookCell cell;
        if (valueType_ == "float" || valueType_ == "percentage" || valueType_ == "currency") {
            cell = numberCell(value_);
        } else if (valueType_ == "date") {
            if (const std::optional<double> serial = serialOfIsoDate(dateValue_)) {
                cell.kind = WorkbookCell::Kind::Date;
                cell.number = *serial;
                cell.text = dateValue_.substr(0, 10);
                std::string style = cellStyle_;
                const std::size_t column = row_.cells.size() + pendingEmpty_;
                if (style.empty() && column < columnStyles_.size())
                    style = columnStyles_[column];
                if (const auto data = cellStyles_.find(style); data != cellStyles_.end()) {
                    if (const auto code = dateCodes_.find(data->second); code != dateCodes_.end())
                        cell.format = code->second;
                }
                if (cell.format == kLanguageDate) {
                    cell.format.clear();
                    cell.builtInFormat = 14;
                }
                if (cell.format.empty())
                    cell.format = "yyyy-mm-dd";
            } else {
                cell.kind = WorkbookCell::Kind::Text;
                cell.text = dateValue_;
            }
        } else if (valueType_ == "boolean") {
            cell.kind = WorkbookCell::Kind::Boolean;
            cell.number = isTrue(booleanValue_) ? 1 : 0;
            cell.text = cell.number != 0 ? "TRUE" : "FALSE";
        } else if (!text_.empty()) {
            cell.kind = WorkbookCell::Kind::Text;
            cell.text = text_;
        }
        if (cell.kind == WorkbookCell::Kind::Empty) {
            pendingEmpty_ = std::min(pendingEmpty_ + cellRepeat_, limits_.columns);
            return;
        }
        const std::size_t column = row_.cells.size() + pendingEmpty_;
        if (column >= limits_.columns)
            return;
        row_.cells.resize(column);
        pendingEmpty_ = 0;
        for (std::size_t i = 0; i < cellRepeat_ && row_.cells.size() < limits_.columns; ++i)
            row_.cells.push_back(cell);
    }

    std::string sheet_;
    const WorkbookLimits &limits_;
    const std::function<bool(const WorkbookRow &)> *onRow_;

    int tableDepth_ = 0;
    bool active_ = false;
    int skipped_ = 0;
    std::size_t column_ = 0;
    std::size_t rowNumber_ = 1;
    std::size_t rowRepeat_ = 1;
    std::size_t cellRepeat_ = 1;
    std::size_t pendingEmpty_ = 0;
    bool inRow_ = false;
    bool inCell_ = false;
    bool inParagraph_ = false;
    std::size_t paragraphs_ = 0;
    WorkbookRow row_;
    std::string text_;
    std::string valueType_;
    std::string value_;
    std::string dateValue_;
    std::string booleanValue_;
    std::string cellStyle_;

    static constexpr std::string_view kLanguageDate = "\x01language";
    std::string dateStyle_;
    std::string dateCode_;
    bool languageDate_ = false;
    bool inStyleText_ = false;
    std::unordered_map<std::string, std::string> dateCodes_;
    std::unordered_map<std::string, std::string> cellStyles_;
    std::vector<std::string> columnStyles_;
};

void readOds(Archive &archive, std::string_view sheet, const std::function<bool(const WorkbookRow &)> *onRow,
             const WorkbookLimits &limits, const Texts &texts, WorkbookRead &read)
{
    read.kind = WorkbookKind::Ods;
    ContentHandler content(sheet, limits, onRow);
    if (!archive.read("content.xml", content)) {
        read.problem = archive.problem.empty() ? texts(kZipNotWorkbook) : archive.problem;
        return;
    }
    read.sheetNames = std::move(content.names);
    if (read.sheetNames.empty()) {
        read.problem = texts(kNoSheets);
        return;
    }
    if (!onRow)
        return;
    if (content.chosen.empty()) {
        std::string names;
        for (const std::string &name : read.sheetNames)
            names += (names.empty() ? "" : ", ") + ("\"" + name + "\"");
        read.problem = age::fill(texts(kNoSheet), {sheet, names});
        return;
    }
    read.sheet = content.chosen;
    read.hiddenColumns = std::move(content.hiddenColumns);
    read.stopped = content.stoppedByCaller;
}

WorkbookRead readAny(std::string_view bytes, std::string_view sheet,
                     const std::function<bool(const WorkbookRow &)> *onRow, const age::Words *words,
                     const WorkbookLimits &limits)
{
    const Texts texts(words);
    WorkbookRead read;
    if (looksLikeCompoundFile(bytes)) {
        const std::string_view name(kEncryptedPackage, sizeof kEncryptedPackage - 1);
        read.problem = texts(bytes.find(name) != std::string_view::npos ? kEncrypted : kOldExcel);
        return read;
    }
    if (!looksLikeZip(bytes)) {
        read.problem = texts(kNotWorkbook);
        return read;
    }
    Archive archive(bytes, limits, texts);
    if (!archive.open()) {
        read.problem = archive.problem;
        return read;
    }
    if (archive.has("content.xml") && !archive.has("[Content_Types].xml"))
        readOds(archive, sheet, onRow, limits, texts, read);
    else if (archive.has("[Content_Types].xml"))
        readXlsx(archive, sheet, onRow, limits, texts, read);
    else
        read.problem = texts(kZipNotWorkbook);
    return read;
}

} // namespace

bool looksLikeZip(std::string_view bytes)
{
    return bytes.starts_with(kZipSignature);
}

bool looksLikeCompoundFile(std::string_view bytes)
{
    return bytes.starts_with(kCompoundFileSignature);
}

bool looksLikeWorkbook(std::string_view bytes)
{
    return looksLikeZip(bytes) || looksLikeCompoundFile(bytes);
}

WorkbookRead readWorkbook(std::string_view bytes, std::string_view sheet,
                          const std::function<bool(const WorkbookRow &)> &onRow, const age::Words *words,
                          const WorkbookLimits &limits)
{
    return readAny(bytes, sheet, &onRow, words, limits);
}

WorkbookRead workbookSheets(std::string_view bytes, const age::Words *words, const WorkbookLimits &limits)
{
    return readAny(bytes, {}, nullptr, words, limits);
}

std::vector<std::string> workbookNotes(const WorkbookRead &read, std::size_t headerRow, std::size_t width,
                                       const age::Words *words)
{
    const Texts texts(words);
    std::vector<std::string> notes;
    if (read.sheetNames.size() > 1) {
        std::string others;
        for (const std::string &name : read.sheetNames) {
            if (name != read.sheet)
                others += (others.empty() ? "" : ", ") + ("\"" + name + "\"");
        }
        notes.push_back(age::fill(texts(TEMPELLO_TEXT("ClassList", "Sheet \"%1\" was read; the workbook also has %2.")),
                                  {read.sheet, others}));
    }
    if (headerRow > 1)
        notes.push_back(age::fill(texts(TEMPELLO_TEXT("ClassList", "The header is row %1: the rows above it were "
                                                                   "passed over.")),
                                  {std::to_string(headerRow)}));
    std::string hidden;
    for (const std::size_t column : read.hiddenColumns) {
        if (column < width)
            hidden += (hidden.empty() ? "" : ", ") + columnLetters(column);
    }
    if (!hidden.empty())
        notes.push_back(
            age::fill(texts(TEMPELLO_TEXT("ClassList", "Hidden columns were read like the others: %1.")), {hidden}));
    return notes;
}

std::string columnLetters(std::size_t column)
{
    std::string letters;
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), char('A' + (n - 1) % 26));
    return letters;
}

std::string serialDateText(double serial, bool date1904)
{
    if (!std::isfinite(serial))
        return {};
    const double day = std::floor(serial);
    if (date1904 ? day < 0 || day + 1462 > kLastSerial : day < 1 || day > kLastSerial)
        return {};
    const auto whole = static_cast<std::int64_t>(day);
    if (!date1904 && whole == 60)
        return "1900-02-29";
    const std::int64_t days = date1904 ? kDay1904 + whole : kDay1900 + whole - (whole > 60 ? 1 : 0);
    std::int64_t y = 0;
    unsigned m = 0;
    unsigned d = 0;
    civilFromDays(days, y, m, d);
    return isoDate(y, m, d);
}

bool isDateFormat(int builtInFormat, std::string_view formatCode)
{
    if (formatCode.empty())
        return (builtInFormat >= 14 && builtInFormat <= 22) || (builtInFormat >= 45 && builtInFormat <= 47);
    bool quoted = false;
    int bracket = 0;
    bool day = false;
    bool month = false;
    bool year = false;
    bool hour = false;
    for (std::size_t i = 0; i < formatCode.size(); ++i) {
        const char c = formatCode[i];
        if (quoted) {
            quoted = c != '"';
            continue;
        }
        if (c == '"') {
            quoted = true;
        } else if (c == '\\' || c == '_' || c == '*') {
            // The next character stands for itself, or for its width.
            ++i;
        } else if (c == '[') {
            ++bracket;
        } else if (c == ']') {
            bracket = std::max(0, bracket - 1);
        } else if (bracket == 0) {
            switch (c) {
            case 'd':
            case 'D': day = true; break;
            case 'm':
            case 'M': month = true; break;
            case 'y':
            case 'Y': year = true; break;
            case 'h':
            case 'H':
            case 's':
            case 'S': hour = true; break;
            default: break;
            }
        }
    }
    // "m" beside hours or seconds is minutes: a time, not a date.
    return day || year || (month && !hour);
}

std::string shortestNumberText(double value)
{
    if (value == 0)
        return "0";
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string();
}

} // namespace batch
