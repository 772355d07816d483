#pragma once

#include "windows/entryfield.h"

#include <QLineEdit>
#include <QPointer>
#include <QStringList>

#include <array>

namespace gui {

// The year, month and day fields of one date. A whole date pasted into one of
// them fills all three, each through its own undo history, and one undo in
// any of them puts the three back.
class DateRow : public EntryRow
{
    Q_OBJECT

public:
    // Joins three entry fields into a row, owned by the year field. Fields
    // that are not entry fields are left alone.
    static DateRow *join(QLineEdit *year, QLineEdit *month, QLineEdit *day);

    // Fills the row from a text that is one whole date (localedate.h);
    // refuses anything else.
    bool pasteDate(const QString &text);
    // Undoes the last whole-date paste, if it is still what the row shows.
    bool undoDatePaste();

    bool pasteIntoRow(const QString &text) override { return pasteDate(text); }
    bool undoRowPaste() override { return undoDatePaste(); }

private:
    DateRow(EntryField *year, EntryField *month, EntryField *day);
    QStringList texts() const;

    std::array<QPointer<EntryField>, 3> m_fields;
    QStringList m_pasted; // what the last date paste wrote, year to day
};

} // namespace gui
