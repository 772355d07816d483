#include "windows/classlist/classlisttable.h"

#include "batch/csvtext.h"
#include "forms/words.h"

#include <QBrush>
#include <QColor>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace gui {

namespace {

// A refused row's tint: light enough for black text, and not the only
// sign, since its Error cell says why.
const QColor kRefusedRow(0xFF, 0xE4, 0xE1);

constexpr int kResultCount = static_cast<int>(age::kResultColumns.size());

std::vector<std::string> copied(std::span<const std::string_view> cells)
{
    return {cells.begin(), cells.end()};
}

std::vector<std::string_view> viewed(const std::vector<std::string> &cells)
{
    return {cells.begin(), cells.end()};
}

// One cell of a copied row: every row stays one line, and a cell that
// starts with a quote is quoted so that a reader does not take its quotes
// for the field's own.
QString tabCell(QString text)
{
    for (QChar &c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    if (text.startsWith(QLatin1Char('"')))
        text = QLatin1Char('"') + text.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
    return text;
}

} // namespace

void ClassListCollector::header(std::span<const std::string_view> cells,
                                const std::array<std::string, age::kResultColumns.size()> &resultHeaders)
{
    m_rows.header = copied(cells);
    m_rows.resultHeaders = resultHeaders;
}

void ClassListCollector::row(std::size_t rowNumber, std::span<const std::string_view> cells,
                             std::span<const std::string_view> extraCells, std::string_view,
                             const age::ClassListResult &result)
{
    m_rows.rows.push_back({rowNumber, copied(cells), copied(extraCells), result});
    m_rows.extraColumns = std::max(m_rows.extraColumns, extraCells.size());
}

void ClassListCollector::discard()
{
    m_rows.rows.clear();
    m_rows.extraColumns = 0;
}

ClassListRows ClassListCollector::take()
{
    return std::exchange(m_rows, {});
}

std::string classListCsv(const ClassListRows &rows, char delimiter, char decimalSeparator, std::string_view lineEnd)
{
    std::string out(batch::kByteOrderMark);
    batch::appendResultHeader(out, viewed(rows.header), rows.resultHeaders, delimiter, lineEnd);
    for (const ClassListTableRow &row : rows.rows)
        batch::appendResultRow(out, viewed(row.cells), viewed(row.extraCells), row.result, delimiter, decimalSeparator,
                               lineEnd);
    return out;
}

QString classListTabText(const ClassListRows &rows, const age::Words &words)
{
    QStringList lines;
    QStringList cells;
    for (const std::string &name : rows.header)
        cells << tabCell(QString::fromStdString(name));
    for (const std::string &name : rows.resultHeaders)
        cells << tabCell(QString::fromStdString(name));
    lines << cells.join(QLatin1Char('\t'));
    for (const ClassListTableRow &row : rows.rows) {
        cells.clear();
        for (const std::string &cell : row.cells)
            cells << tabCell(QString::fromStdString(cell));
        for (std::size_t column = 0; column < age::kResultColumns.size(); ++column)
            cells << tabCell(QString::fromStdString(age::resultText(row.result, column, words)));
        for (const std::string &cell : row.extraCells)
            cells << tabCell(QString::fromStdString(cell));
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

ClassListTable::ClassListTable(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void ClassListTable::show(ClassListRows rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_refusedRows.clear();
    for (int row = 0; row < rowCount(); ++row) {
        if (m_rows.rows[static_cast<std::size_t>(row)].result.refused())
            m_refusedRows.push_back(row);
    }
    endResetModel();
}

void ClassListTable::clear()
{
    show({});
}

const ClassListRows &ClassListTable::rows() const
{
    return m_rows;
}

int ClassListTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.rows.size());
}

int ClassListTable::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid() || m_rows.header.empty())
        return 0;
    return firstExtraColumn() + static_cast<int>(m_rows.extraColumns);
}

QString ClassListTable::cellText(int row, int column) const
{
    const ClassListTableRow &cells = m_rows.rows[static_cast<std::size_t>(row)];
    const std::size_t at = static_cast<std::size_t>(column);
    if (column < firstResultColumn())
        return at < cells.cells.size() ? QString::fromStdString(cells.cells[at]) : QString();
    if (column < firstExtraColumn())
        return QString::fromStdString(
            age::resultText(cells.result, static_cast<std::size_t>(column - firstResultColumn()), forms::words()));
    const std::size_t extra = static_cast<std::size_t>(column - firstExtraColumn());
    return extra < cells.extraCells.size() ? QString::fromStdString(cells.extraCells[extra]) : QString();
}

QVariant ClassListTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return cellText(index.row(), index.column());
    case Qt::ToolTipRole: return refused(index.row()) ? refusal(index.row()) : QVariant();
    case Qt::AccessibleTextRole: {
        const QString text = cellText(index.row(), index.column());
        const QString header = headerData(index.column(), Qt::Horizontal).toString();
        return QStringLiteral("%1: %2").arg(header.isEmpty() ? tr("Past the header") : header,
                                            text.isEmpty() ? QStringLiteral("-") : text);
    }
    case Qt::BackgroundRole: return refused(index.row()) ? QBrush(kRefusedRow) : QVariant();
    default: return {};
    }
}

QVariant ClassListTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= columnCount())
            return {};
        if (section < firstResultColumn())
            return QString::fromStdString(m_rows.header[static_cast<std::size_t>(section)]);
        if (section < firstExtraColumn())
            return QString::fromStdString(
                m_rows.resultHeaders[static_cast<std::size_t>(section - firstResultColumn())]);
        // Cells past the header's width have no header of their own.
        return QString();
    }
    if (section < 0 || section >= rowCount())
        return {};
    const int number = rowNumber(section);
    if (role == Qt::AccessibleTextRole && refused(section))
        return tr("Row %1, refused: %2").arg(number).arg(refusal(section));
    return role == Qt::AccessibleTextRole ? tr("Row %1").arg(number) : QVariant(number);
}

bool ClassListTable::refused(int row) const
{
    return std::binary_search(m_refusedRows.begin(), m_refusedRows.end(), row);
}

QString ClassListTable::refusal(int row) const
{
    return row >= 0 && row < rowCount()
               ? QString::fromStdString(m_rows.rows[static_cast<std::size_t>(row)].result.error)
               : QString();
}

int ClassListTable::refusedCount() const
{
    return static_cast<int>(m_refusedRows.size());
}

int ClassListTable::rowNumber(int row) const
{
    return row >= 0 && row < rowCount() ? static_cast<int>(m_rows.rows[static_cast<std::size_t>(row)].number) : 0;
}

int ClassListTable::nextRefused(int row) const
{
    if (m_refusedRows.empty())
        return -1;
    const auto next = std::upper_bound(m_refusedRows.begin(), m_refusedRows.end(), row);
    return next == m_refusedRows.end() ? m_refusedRows.front() : *next;
}

int ClassListTable::firstResultColumn() const
{
    return static_cast<int>(m_rows.header.size());
}

int ClassListTable::firstExtraColumn() const
{
    return firstResultColumn() + kResultCount;
}

QString ClassListTable::tabSeparated() const
{
    return classListTabText(m_rows, forms::words());
}

} // namespace gui
