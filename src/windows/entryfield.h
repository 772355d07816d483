#pragma once

#include "windows/textfield.h"

#include <QObject>
#include <QPointer>

namespace gui {

// The row of fields an entry field belongs to, which may take a paste that the
// field alone refuses, and undo it. A date row (daterow.h) is one; the field
// knows only this much of it.
class EntryRow : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Fills the row from a pasted text; refuses, leaving the row as it was,
    // anything the row does not take.
    virtual bool pasteIntoRow(const QString &text) = 0;
    // Undoes the last paste into the row, if it is still what the row shows.
    virtual bool undoRowPaste() = 0;
};

// An entry field of a date: accepts up to maxDigits digits and nothing else,
// whether typed or pasted. A paste goes in whole or not at all; in a date row,
// a whole date pasted into any of its fields fills the row.
class EntryField : public TextField
{
    Q_OBJECT

public:
    EntryField(int maxDigits, QWidget *parent = nullptr);

    EntryRow *row() const { return m_row; }
    void setRow(EntryRow *row) { m_row = row; }

    // Enters a pasted text if the whole of it fits the field, in length and
    // digits; in a date row, a text that is one whole date fills the row.
    // Anything else leaves the field as it was. Returns whether it entered.
    bool pasteText(const QString &text);

public slots:
    // The clipboard's text, by pasteText. Stands in for QLineEdit::paste,
    // which cuts a long text to the typing limit before the digits are
    // checked ("19a7" would enter "19").
    void paste();
    // The field's own undo; right after a whole date was pasted into its row,
    // the row's undo, which puts all three fields back.
    void undo();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool fitsWhole(const QString &pasted) const;

    int m_maxDigits;
    QPointer<EntryRow> m_row;
};

} // namespace gui
