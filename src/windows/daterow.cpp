#include "windows/daterow.h"

#include "windows/localedate.h"

namespace gui {

DateRow::DateRow(EntryField *year, EntryField *month, EntryField *day)
    : EntryRow(year)
    , m_fields{year, month, day}
{
    for (EntryField *field : {year, month, day})
        field->setRow(this);
}

DateRow *DateRow::join(QLineEdit *year, QLineEdit *month, QLineEdit *day)
{
    auto *y = qobject_cast<EntryField *>(year);
    auto *m = qobject_cast<EntryField *>(month);
    auto *d = qobject_cast<EntryField *>(day);
    if (!y || !m || !d)
        return nullptr;
    return new DateRow(y, m, d);
}

QStringList DateRow::texts() const
{
    QStringList all;
    for (const auto &field : m_fields)
        all << (field ? field->text() : QString());
    return all;
}

bool DateRow::pasteDate(const QString &text)
{
    const std::optional<age::DateEntry> date = readWholeDate(text);
    if (!date)
        return false;
    // Plain decimal, as the program writes every number: March is 3.
    const QStringList values = {QString::number(date->year), QString::number(date->month), QString::number(date->day)};
    for (int i = 0; i < 3; ++i) {
        EntryField *field = m_fields[i];
        // Through the field's undo history, unlike setText, which clears it.
        field->selectAll();
        field->insert(values[i]);
    }
    m_pasted = texts();
    return true;
}

bool DateRow::undoDatePaste()
{
    const bool standing = !m_pasted.isEmpty() && texts() == m_pasted;
    m_pasted.clear();
    if (!standing)
        return false;
    for (const auto &field : m_fields)
        field->QLineEdit::undo();
    return true;
}

} // namespace gui
