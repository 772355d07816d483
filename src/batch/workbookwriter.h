#pragma once

// A class list with its ages written as an .xlsx workbook, with
// libxlsxwriter: the list's own cells with their values, then the result
// columns as numbers (the decimal years with two decimals) and texts, so that
// a spreadsheet in any language sorts and computes with them. The header row
// is bold and stays in view; a refused row is tinted as in the window.

#include "batch/classlistcsv.h"
#include "batch/workbook.h"

#include <memory>
#include <string>
#include <vector>

namespace batch {

class WorkbookRowWriter : public ClassListRowSink
{
public:
    // The workbook goes to a temporary file beside path, put in its place
    // by commit() alone: a run that fails leaves path as it was. sheetName
    // is the sheet's name (made fit for one: at most 31 characters, none of
    // : \ / ? * [ ]).
    WorkbookRowWriter(std::string path, std::string_view sheetName);
    ~WorkbookRowWriter() override;
    WorkbookRowWriter(const WorkbookRowWriter &) = delete;
    WorkbookRowWriter &operator=(const WorkbookRowWriter &) = delete;

    // The typed cells of the workbook row being fed, if the list is a
    // workbook: its numbers, dates (with their formats) and booleans are
    // written as such, not as their texts. Null for a list read from text.
    void setCells(const std::vector<WorkbookCell> *cells);

    void header(std::span<const std::string_view> cells,
                const std::array<std::string, age::kResultColumns.size()> &resultHeaders) override;
    void row(std::size_t rowNumber, std::span<const std::string_view> cells,
             std::span<const std::string_view> extraCells, std::string_view plainLine,
             const age::ClassListResult &result) override;
    void discard() override;

    // Finishes the workbook and moves it to path. False when it could not
    // be written (or rows were discarded): nothing is left at path then,
    // and problem() says why.
    bool commit();
    // Why the workbook cannot be (or could not be) written; empty while it
    // can. Set at once when the target's folder is not there.
    const std::string &problem() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace batch
