#pragma once

// A class list with its results, as the Class List window's table shows it:
// each row's own columns, then the result columns and the refusal. Built
// from the CSV that tempello-batch would write for the same list, so that the
// window, the page and the command line give every row the same result.

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

namespace gui {

class ClassListTable : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ClassListTable(QObject *parent = nullptr);

    // Takes the result CSV: a header line, then one record per row, the
    // result columns and the refusal last. False (and an empty table) when
    // it cannot be read.
    bool showResults(std::string_view resultCsv, char delimiter);
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    bool refused(int row) const;
    QString refusal(int row) const;
    int refusedCount() const;
    // The next refused row after `row` (from the top for -1), wrapping
    // around; -1 when no row is refused.
    int nextRefused(int row) const;
    // Where the result columns begin.
    int firstResultColumn() const;

    // The whole table as tab-separated text, header first, for a
    // spreadsheet to paste (tabs and line breaks inside a cell become
    // spaces, so that every row stays one line).
    QString tabSeparated() const;

private:
    QStringList m_headers;
    std::vector<QStringList> m_rows;
    std::vector<int> m_refusedRows;
    int m_firstResultColumn = 0;
};

} // namespace gui
