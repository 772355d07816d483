#pragma once

// A class list with its results, as the Class List window holds it: each
// row's own cells, its typed result, and any cells past the header's width,
// taken from the same reader as tempello-batch's, so that the window, the
// page and the command line give every row the same result. The table, Copy
// Results and Save all lay the columns out from this one record.

#include "age/classlistcolumns.h"
#include "batch/classlistcsv.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gui {

// One row as read: its spreadsheet row number, its cells up to the header's
// width, the cells past it, and its result. Cells are kept as the bytes the
// list had, so that Save writes back what was read.
struct ClassListTableRow
{
    std::size_t number = 0;
    std::vector<std::string> cells;
    std::vector<std::string> extraCells;
    age::ClassListResult result;
};

struct ClassListRows
{
    std::vector<std::string> header;
    std::array<std::string, age::kResultColumns.size()> resultHeaders;
    std::vector<ClassListTableRow> rows;
    // The most cells past the header's width that any row has.
    std::size_t extraColumns = 0;
};

// Gathers a reader's rows as they come; rows taken back are dropped.
class ClassListCollector : public batch::ClassListRowSink
{
public:
    void header(std::span<const std::string_view> cells,
                const std::array<std::string, age::kResultColumns.size()> &resultHeaders) override;
    void row(std::size_t rowNumber, std::span<const std::string_view> cells,
             std::span<const std::string_view> extraCells, std::string_view plainLine,
             const age::ClassListResult &result) override;
    void discard() override;

    ClassListRows take();

private:
    ClassListRows m_rows;
};

// The rows as CSV, as Save writes them: a byte-order mark (so that Excel
// reads UTF-8), the header, then every row with its results and its extra
// cells, decimals with the given separator.
std::string classListCsv(const ClassListRows &rows, char delimiter, char decimalSeparator, std::string_view lineEnd);

// The rows as tab-separated text, for a spreadsheet to paste and for this
// window to read back: numbers in the language of words, tabs and line
// breaks inside a cell as spaces (every row one line), and a cell that
// starts with a quote quoted, so that it comes back with its quotes.
QString classListTabText(const ClassListRows &rows, const age::Words &words);

class ClassListTable : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ClassListTable(QObject *parent = nullptr);

    void show(ClassListRows rows);
    void clear();
    const ClassListRows &rows() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    bool refused(int row) const;
    QString refusal(int row) const;
    int refusedCount() const;
    // The row's number in the spreadsheet (the header is row 1).
    int rowNumber(int row) const;
    // The next refused row after `row` (from the top for -1), wrapping
    // around; -1 when no row is refused.
    int nextRefused(int row) const;
    // Where the result columns begin, and the extra cells after them.
    int firstResultColumn() const;
    int firstExtraColumn() const;

    // The whole table as tab-separated text, header first.
    QString tabSeparated() const;

private:
    QString cellText(int row, int column) const;

    ClassListRows m_rows;
    std::vector<int> m_refusedRows;
};

} // namespace gui
