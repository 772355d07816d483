#include "windows/formgrid.h"

#include "windows/look.h"
#include "windows/named.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace gui {

namespace {

// The calculator's column widths and the gaps between its columns.
constexpr int kColumnWidth = 72;
constexpr int kColumnGap = 14;
// Fields are at least as wide as the calculator's: 55 for a year, 40 for two
// digits; a wider font widens them to their text.
int baseWidth(int digits)
{
    return digits >= 3 ? 55 : 40;
}

// Room beside the text for the field's frame, margins and cursor.
int widthFor(const QLineEdit *field, const QString &text, int base)
{
    constexpr int kFrameAndMargins = 14;
    return std::max(look::toolLength(base), field->fontMetrics().horizontalAdvance(text) + kFrameAndMargins);
}

void styleForTools(QLineEdit *field)
{
    field->setFont(look::toolFont(14, true));
    const int needed = std::max(field->sizeHint().height(), field->minimumSizeHint().height());
    field->setFixedHeight(std::max(look::toolLength(22), needed));
}

} // namespace

FormGrid::FormGrid(QGridLayout *grid)
    : m_grid(grid)
{
    m_grid->setHorizontalSpacing(look::toolLength(kColumnGap));
    m_grid->setVerticalSpacing(0);
    for (const Column column : {Years, Months, Days}) {
        m_grid->setColumnMinimumWidth(column, look::toolLength(kColumnWidth));
        m_grid->setColumnStretch(column, 0);
    }
}

QWidget *FormGrid::page() const
{
    return m_grid->parentWidget();
}

int FormGrid::newRow(int gapAbove)
{
    // A gap is an empty row of its own, so that each row keeps the height
    // of its tallest control.
    if (m_row >= 0 && gapAbove > 0)
        m_grid->setRowMinimumHeight(++m_row, look::toolLength(gapAbove));
    return ++m_row;
}

QLabel *FormGrid::heading(Column column, const char *name, const QString &text)
{
    QLabel *label = makeLabel(page(), name, {}, text, look::kCaptionColour);
    label->setFont(look::toolFont(15, true));
    m_grid->addWidget(label, m_row, column, Qt::AlignHCenter | Qt::AlignBottom);
    return label;
}

QLabel *FormGrid::caption(const char *name, const QString &text)
{
    QLabel *label = makeLabel(page(), name, {}, text, look::kCaptionColour);
    label->setFont(look::toolFont(16, true));
    m_grid->addWidget(label, m_row, Captions, Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit *FormGrid::entry(Column column, const char *name, int digits, const QString &accessibleName)
{
    QLineEdit *field = look::makeEntry(page(), name, {}, digits, accessibleName);
    styleForTools(field);
    field->setFixedWidth(widthFor(field, QString(digits, QLatin1Char('0')), baseWidth(digits)));
    m_grid->addWidget(field, m_row, column, Qt::AlignHCenter | Qt::AlignVCenter);
    return field;
}

QLineEdit *FormGrid::result(Column column, const char *name, const QString &widest, const QString &accessibleName,
                            int span)
{
    QLineEdit *field = look::makeResult(page(), name, {}, accessibleName);
    styleForTools(field);
    const int width = widthFor(field, widest, baseWidth(int(widest.size())));
    field->setFixedWidth(width);
    // A field alone in its column is centred in it; a wider one starts at
    // the column's left.
    const Qt::Alignment across = span == 1 ? Qt::AlignHCenter : Qt::AlignLeft;
    m_grid->addWidget(field, m_row, column, 1, span, across | Qt::AlignVCenter);
    return field;
}

void FormGrid::place(QWidget *control, Column from)
{
    m_grid->addWidget(control, m_row, from, 1, ColumnCount - from, Qt::AlignLeft | Qt::AlignVCenter);
}

void FormGrid::placeAcross(QWidget *control, Qt::Alignment alignment)
{
    m_grid->addWidget(control, m_row, Captions, 1, ColumnCount, alignment);
}

} // namespace gui
