#pragma once

// The hand-worked tables that the native tests and the web page's tests share,
// one file each in tests/data/: tab-separated text, '#' lines are comments,
// the first other line names the columns and the first column is the row's
// name. In a cell, \0 stands for a NUL character and \\ for a backslash.

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <limits>

struct TestTableRow
{
    QString name;
    QHash<QString, QByteArray> cells;

    // The cell as text, or as raw bytes (with \0 and \\ already decoded).
    QString text(const QString &column) const { return QString::fromUtf8(bytes(column)); }
    QByteArray bytes(const QString &column) const
    {
        const auto cell = cells.constFind(column);
        if (cell == cells.constEnd())
            qFatal("test table row \"%s\" has no column \"%s\"", qPrintable(name), qPrintable(column));
        return *cell;
    }
    // A whole number; kMax and kMin name the ends of the signed 64-bit range.
    qint64 number(const QString &column) const
    {
        const QByteArray cell = bytes(column);
        if (cell == "kMax")
            return std::numeric_limits<qint64>::max();
        if (cell == "kMin")
            return std::numeric_limits<qint64>::min();
        bool ok = false;
        const qint64 value = cell.toLongLong(&ok);
        if (!ok)
            qFatal("test table row \"%s\": \"%s\" is not a number", qPrintable(name), cell.constData());
        return value;
    }
    bool flag(const QString &column) const
    {
        const QByteArray cell = bytes(column);
        if (cell != "true" && cell != "false")
            qFatal("test table row \"%s\": \"%s\" is neither true nor false", qPrintable(name), cell.constData());
        return cell == "true";
    }
};

inline QByteArray unescapeTestCell(const QByteArray &cell)
{
    QByteArray out;
    for (qsizetype i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size() && (cell[i + 1] == '0' || cell[i + 1] == '\\')) {
            out += cell[i + 1] == '0' ? '\0' : '\\';
            ++i;
        } else {
            out += cell[i];
        }
    }
    return out;
}

// The rows of tests/data/<name>.tsv; a missing or malformed file stops the
// test program rather than leaving a table empty.
inline QList<TestTableRow> readTestTable(const char *name)
{
    // Built into the test program (tests/CMakeLists.txt), so that it runs from
    // anywhere, under Wine too.
    const QString path = QStringLiteral(":/tables/%1.tsv").arg(QLatin1String(name));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the test table %s", qPrintable(path));
    QList<QByteArray> columns;
    QList<TestTableRow> rows;
    for (QByteArray line : file.readAll().split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> cells = line.split('\t');
        if (columns.isEmpty()) {
            columns = cells;
            continue;
        }
        if (cells.size() != columns.size())
            qFatal("%s: row \"%s\" has %d cells, not %d", qPrintable(path), cells[0].constData(), int(cells.size()),
                   int(columns.size()));
        TestTableRow row;
        row.name = QString::fromUtf8(cells[0]);
        for (qsizetype i = 1; i < cells.size(); ++i)
            row.cells.insert(QString::fromUtf8(columns[i]), unescapeTestCell(cells[i]));
        rows.append(row);
    }
    if (rows.isEmpty())
        qFatal("%s holds no rows", qPrintable(path));
    return rows;
}
