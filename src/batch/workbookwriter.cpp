#include "batch/workbookwriter.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <system_error>

namespace batch {

namespace {

// The window's tint for a refused row.
constexpr lxw_color_t kRefusedTint = 0xFFE4E1;
// The most a cell of a workbook holds.
constexpr std::size_t kMostCharacters = 32767;

// The text as UTF-8 a workbook takes: a byte that is not UTF-8 becomes
// U+FFFD, and a text past a cell's room is cut at a character's end.
std::string cellText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size() && characters < kMostCharacters; ++characters) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = byte < 0x80                   ? 1
                             : byte >= 0xC2 && byte < 0xE0 ? 2
                             : byte >= 0xE0 && byte < 0xF0 ? 3
                             : byte >= 0xF0 && byte < 0xF5 ? 4
                                                           : 0;
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (valid && length == 3) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            valid = !(byte == 0xE0 && second < 0xA0) && !(byte == 0xED && second >= 0xA0);
        } else if (valid && length == 4) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            valid = !(byte == 0xF0 && second < 0x90) && !(byte == 0xF4 && second >= 0x90);
        }
        if (!valid) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
        // Characters past U+FFFF count twice in a workbook's limit.
        if (length == 4)
            ++characters;
    }
    return out;
}

// A sheet's name as a workbook allows it.
std::string sheetNameOf(std::string_view name)
{
    std::string fit;
    std::size_t characters = 0;
    for (const char c : cellText(name)) {
        if (std::string_view(":\\/?*[]").find(c) != std::string_view::npos)
            continue;
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++characters > 31)
            break;
        fit += c;
    }
    while (!fit.empty() && fit.front() == '\'')
        fit.erase(fit.begin());
    while (!fit.empty() && fit.back() == '\'')
        fit.pop_back();
    return fit.empty() ? std::string("Sheet1") : fit;
}

} // namespace

struct WorkbookRowWriter::State
{
    std::filesystem::path path;
    std::filesystem::path temporary;
    std::string folder;
    lxw_workbook *workbook = nullptr;
    lxw_worksheet *sheet = nullptr;
    const std::vector<WorkbookCell> *cells = nullptr;
    std::string problem;
    bool discarded = false;
    lxw_row_t nextRow = 0;
    std::size_t width = 0;
    // The formats, by what they show and whether tinted.
    std::map<std::pair<std::string, bool>, lxw_format *> formats;

    lxw_format *format(const std::string &numberFormat, bool tinted, bool bold = false)
    {
        std::string name(bold ? "b:" : "f:");
        name.append(numberFormat);
        const auto key = std::make_pair(std::move(name), tinted);
        if (const auto found = formats.find(key); found != formats.end())
            return found->second;
        lxw_format *made = nullptr;
        if (!numberFormat.empty() || tinted || bold) {
            made = workbook_add_format(workbook);
            if (bold)
                format_set_bold(made);
            if (tinted)
                format_set_bg_color(made, kRefusedTint);
            if (numberFormat.starts_with('#'))
                format_set_num_format_index(made, static_cast<std::uint8_t>(std::stoi(numberFormat.substr(1))));
            else if (!numberFormat.empty())
                format_set_num_format(made, numberFormat.c_str());
        }
        formats.emplace(key, made);
        return made;
    }

    void check(lxw_error error)
    {
        if (error != LXW_NO_ERROR && problem.empty())
            problem = lxw_strerror(error);
    }

    void text(lxw_row_t row, lxw_col_t column, std::string_view value, lxw_format *format)
    {
        if (value.empty()) {
            if (format)
                check(worksheet_write_blank(sheet, row, column, format));
            return;
        }
        check(worksheet_write_string(sheet, row, column, cellText(value).c_str(), format));
    }

    // One of the list's own cells: as the workbook had it, or as text.
    void own(lxw_row_t row, std::size_t index, std::string_view value, bool tinted)
    {
        if (index >= LXW_COL_MAX)
            return;
        const auto column = static_cast<lxw_col_t>(index);
        const WorkbookCell *typed = cells && index < cells->size() && (*cells)[index].text.data() == value.data()
                                        ? &(*cells)[index]
                                        : nullptr;
        if (!typed || value.empty() || typed->kind == WorkbookCell::Kind::Text) {
            text(row, column, value, tinted ? format({}, true) : nullptr);
            return;
        }
        switch (typed->kind) {
        case WorkbookCell::Kind::Number:
            check(worksheet_write_number(sheet, row, column, typed->number, format({}, tinted)));
            break;
        case WorkbookCell::Kind::Boolean:
            check(worksheet_write_boolean(sheet, row, column, typed->number != 0, format({}, tinted)));
            break;
        case WorkbookCell::Kind::Date: {
            std::string shown = !typed->format.empty() ? typed->format
                                : typed->builtInFormat > 0
                                    ? std::string("#").append(std::to_string(typed->builtInFormat))
                                    : std::string("yyyy-mm-dd");
            check(worksheet_write_number(sheet, row, column, typed->number, format(shown, tinted)));
            break;
        }
        default: text(row, column, value, tinted ? format({}, true) : nullptr); break;
        }
    }
};

WorkbookRowWriter::WorkbookRowWriter(std::string path, std::string_view sheetName)
    : state_(std::make_unique<State>())
{
    State &state = *state_;
    state.path = std::filesystem::path(path);
    // Beside the target, so that the last step is a rename on one disk.
    std::random_device random;
    std::string name(".");
    name.append(state.path.filename().string()).append(".").append(std::to_string(random() % 1000000)).append(".part");
    state.temporary = state.path.parent_path() / name;
    state.folder = state.path.parent_path().empty() ? std::string(".") : state.path.parent_path().string();
    std::error_code error;
    if (!std::filesystem::is_directory(state.folder, error)) {
        state.problem = "no folder " + state.folder;
        return;
    }
    lxw_workbook_options options = {};
    // Rows go to the file as they come, in order: a long list needs no more
    // memory than a short one.
    options.constant_memory = LXW_TRUE;
    options.tmpdir = state.folder.data();
    state.workbook = workbook_new_opt(state.temporary.string().c_str(), &options);
    if (!state.workbook) {
        state.problem = "cannot create " + state.temporary.string();
        return;
    }
    state.sheet = workbook_add_worksheet(state.workbook, sheetNameOf(sheetName).c_str());
    if (!state.sheet)
        state.problem = "cannot add a sheet";
}

WorkbookRowWriter::~WorkbookRowWriter()
{
    State &state = *state_;
    if (state.workbook) {
        // Never finished: the workbook's temporary files are let go, and
        // whatever of it reached the disk removed.
        workbook_close(state.workbook);
        std::error_code ignored;
        std::filesystem::remove(state.temporary, ignored);
    }
}

void WorkbookRowWriter::setCells(const std::vector<WorkbookCell> *cells)
{
    state_->cells = cells;
}

void WorkbookRowWriter::header(std::span<const std::string_view> cells,
                               const std::array<std::string, age::kResultColumns.size()> &resultHeaders)
{
    State &state = *state_;
    if (!state.sheet)
        return;
    state.width = cells.size();
    lxw_format *bold = state.format({}, false, true);
    const lxw_row_t row = state.nextRow++;
    for (std::size_t i = 0; i < cells.size() && i < LXW_COL_MAX; ++i)
        state.text(row, static_cast<lxw_col_t>(i), cells[i], bold);
    for (std::size_t i = 0; i < resultHeaders.size() && cells.size() + i < LXW_COL_MAX; ++i)
        state.text(row, static_cast<lxw_col_t>(cells.size() + i), resultHeaders[i], bold);
    worksheet_freeze_panes(state.sheet, 1, 0);
}

void WorkbookRowWriter::row(std::size_t, std::span<const std::string_view> cells,
                            std::span<const std::string_view> extraCells, std::string_view,
                            const age::ClassListResult &result)
{
    State &state = *state_;
    if (!state.sheet || state.nextRow >= LXW_ROW_MAX)
        return;
    const lxw_row_t row = state.nextRow++;
    if (result.blank())
        return;
    const bool tinted = result.refused();
    for (std::size_t i = 0; i < cells.size(); ++i)
        state.own(row, i, cells[i], tinted);
    for (std::size_t i = 0; i < age::kResultColumns.size(); ++i) {
        const std::size_t index = state.width + i;
        if (index >= LXW_COL_MAX)
            break;
        const auto column = static_cast<lxw_col_t>(index);
        const age::ResultCell cell = age::resultCell(result, i);
        if (cell.empty) {
            if (tinted)
                state.check(worksheet_write_blank(state.sheet, row, column, state.format({}, true)));
            continue;
        }
        switch (cell.kind) {
        case age::ResultKind::WholeNumber:
            state.check(
                worksheet_write_number(state.sheet, row, column, double(cell.number), state.format({}, tinted)));
            break;
        case age::ResultKind::Decimal:
            state.check(worksheet_write_number(state.sheet, row, column, double(cell.number) / 100,
                                               state.format("0.00", tinted)));
            break;
        case age::ResultKind::Text:
            state.text(row, column, cell.text, tinted ? state.format({}, true) : nullptr);
            break;
        }
    }
    for (std::size_t i = 0; i < extraCells.size(); ++i)
        state.own(row, state.width + age::kResultColumns.size() + i, extraCells[i], tinted);
}

void WorkbookRowWriter::discard()
{
    state_->discarded = true;
}

bool WorkbookRowWriter::commit()
{
    State &state = *state_;
    if (!state.workbook)
        return false;
    const lxw_error closed = workbook_close(state.workbook);
    state.workbook = nullptr;
    if (closed != LXW_NO_ERROR && state.problem.empty())
        state.problem = lxw_strerror(closed);
    std::error_code error;
    if (state.discarded || !state.problem.empty()) {
        if (state.problem.empty())
            state.problem = "the list was not read";
        std::filesystem::remove(state.temporary, error);
        return false;
    }
    std::filesystem::rename(state.temporary, state.path, error);
    if (error) {
        state.problem = "cannot write " + state.path.string() + ": " + error.message();
        std::filesystem::remove(state.temporary, error);
        return false;
    }
    return true;
}

const std::string &WorkbookRowWriter::problem() const
{
    return state_->problem;
}

} // namespace batch
