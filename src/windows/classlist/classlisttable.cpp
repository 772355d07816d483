#include "windows/classlist/classlisttable.h"

#include "age/classlist.h"
#include "batch/csvtext.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

namespace gui {

namespace {

// A refused row's tint: light enough for black text, and not the only
// sign, since its Error cell says why.
const QColor kRefusedRow(0xFF, 0xE4, 0xE1);

QStringList fromFields(const std::vector<std::string> &fields)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(fields.size()));
    for (const std::string &field : fields)
        texts << QString::fromStdString(field);
    return texts;
}

QString oneLine(QString text)
{
    for (QChar &c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace

ClassListTable::ClassListTable(QObject *parent)
    : QAbstractTableModel(parent)
{
}

bool ClassListTable::showResults(std::string_view resultCsv, char delimiter)
{
    beginResetModel();
    m_headers.clear();
    m_rows.clear();
    m_refusedRows.clear();
    if (resultCsv.substr(0, batch::kByteOrderMark.size()) == batch::kByteOrderMark)
        resultCsv.remove_prefix(batch::kByteOrderMark.size());
    // The results are the last columns of every record: a row with more
    // fields of its own than the header keeps its results in place.
    const int results = static_cast<int>(age::classListResultHeaders(age::englishWords()).size()) + 1;
    bool header = true;
    const auto problem = batch::readCsv(resultCsv, delimiter, [&](batch::CsvRecord &record) {
        QStringList fields = fromFields(record.fields);
        if (header) {
            m_headers = fields;
            header = false;
            return;
        }
        while (fields.size() < m_headers.size())
            fields.insert(std::max<qsizetype>(0, fields.size() - results), QString());
        m_rows.push_back(fields);
    });
    if (problem || m_headers.size() < results) {
        m_headers.clear();
        m_rows.clear();
    }
    m_firstResultColumn = std::max(0, static_cast<int>(m_headers.size()) - results);
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row) {
        if (!m_rows[static_cast<std::size_t>(row)].constLast().isEmpty())
            m_refusedRows.push_back(row);
    }
    endResetModel();
    return !m_headers.isEmpty();
}

void ClassListTable::clear()
{
    beginResetModel();
    m_headers.clear();
    m_rows.clear();
    m_refusedRows.clear();
    m_firstResultColumn = 0;
    endResetModel();
}

int ClassListTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ClassListTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_headers.size());
}

QVariant ClassListTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const QStringList &fields = m_rows[static_cast<std::size_t>(index.row())];
    // A row longer than the header shows its own extra fields in the last
    // column before the results.
    const int extra = static_cast<int>(fields.size()) - columnCount();
    const int at = index.column() < m_firstResultColumn ? index.column() : index.column() + extra;
    QString text = at >= 0 && at < fields.size() ? fields[at] : QString();
    if (extra > 0 && index.column() == m_firstResultColumn - 1)
        text = fields.mid(index.column(), extra + 1).join(QLatin1String(", "));
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return text;
    case Qt::ToolTipRole: return refused(index.row()) ? refusal(index.row()) : QVariant();
    case Qt::AccessibleTextRole:
        return QStringLiteral("%1: %2").arg(m_headers[index.column()], text.isEmpty() ? QStringLiteral("-") : text);
    case Qt::BackgroundRole: return refused(index.row()) ? QBrush(kRefusedRow) : QVariant();
    default: return {};
    }
}

QVariant ClassListTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < m_headers.size() ? m_headers[section] : QVariant();
    if (role == Qt::AccessibleTextRole && refused(section))
        return tr("Row %1, refused: %2").arg(section + 1).arg(refusal(section));
    return role == Qt::AccessibleTextRole ? tr("Row %1").arg(section + 1) : QVariant(section + 1);
}

bool ClassListTable::refused(int row) const
{
    return std::binary_search(m_refusedRows.begin(), m_refusedRows.end(), row);
}

QString ClassListTable::refusal(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[static_cast<std::size_t>(row)].constLast() : QString();
}

int ClassListTable::refusedCount() const
{
    return static_cast<int>(m_refusedRows.size());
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
    return m_firstResultColumn;
}

QString ClassListTable::tabSeparated() const
{
    QStringList lines;
    QStringList header;
    for (const QString &name : m_headers)
        header << oneLine(name);
    lines << header.join(QLatin1Char('\t'));
    for (int row = 0; row < rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < columnCount(); ++column)
            cells << oneLine(data(index(row, column)).toString());
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace gui
