#pragma once

// The page of a tool window on the calculator's columns: row captions at the
// left, right-aligned, then the year, month and day columns, each field
// centred in its column, with headings over the columns. Every size comes
// from the fonts in use, so a longer caption or a wider font widens its
// column instead of being cut.

#include <QString>
#include <Qt>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace gui {

class FormGrid
{
public:
    enum Column { Captions = 0, Years = 1, Months = 2, Days = 3, ColumnCount = 4 };

    explicit FormGrid(QGridLayout *grid);

    // The usual gap between two rows, in the calculator's pixels.
    static constexpr int kRowGap = 10;

    // Starts a new row, after a gap of the given height above it; returns
    // its index.
    int newRow(int gapAbove = kRowGap);

    QLabel *heading(Column column, const char *name, const QString &text);
    QLabel *caption(const char *name, const QString &text);
    // An entry field for up to the given number of digits.
    QLineEdit *entry(Column column, const char *name, int digits, const QString &accessibleName);
    // A result field wide enough for the sample text, across `span` columns.
    QLineEdit *result(Column column, const char *name, const QString &widest, const QString &accessibleName,
                      int span = 1);
    // Any other control, from a column to the last one, at the left of its cell.
    void place(QWidget *control, Column from);
    // A control across the whole width, captions included.
    void placeAcross(QWidget *control, Qt::Alignment alignment = {});

private:
    QWidget *page() const;

    QGridLayout *m_grid;
    int m_row = -1;
};

} // namespace gui
