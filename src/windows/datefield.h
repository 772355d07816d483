#pragma once

#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QStringList>

#include <array>
#include <optional>

namespace gui {

class DateRow;

// A text field of the calculator window. Alt takes the keyboard focus into the
// menu bar, whose Edit menu acts on the field left behind; QLineEdit would drop
// its selection there, leaving nothing for Cut and Copy. This field keeps it,
// as it does when a menu opens.
class TextField : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent *event) override;
};

// An entry field of a date: accepts up to maxDigits digits and nothing else,
// whether typed or pasted. A paste goes in whole or not at all; in a date row,
// a whole date pasted into any of its fields fills the row.
class EntryField : public TextField
{
    Q_OBJECT

public:
    EntryField(int maxDigits, QWidget *parent = nullptr);

    DateRow *dateRow() const { return m_row; }
    void setDateRow(DateRow *row) { m_row = row; }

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
    QPointer<DateRow> m_row;
};

// The year, month and day fields of one date. A whole date pasted into one of
// them fills all three, each through its own undo history, and one undo in
// any of them puts the three back.
class DateRow : public QObject
{
    Q_OBJECT

public:
    // Joins three entry fields into a row, owned by the year field. Fields
    // that are not entry fields are left alone.
    static DateRow *join(QLineEdit *year, QLineEdit *month, QLineEdit *day);

    // Fills the row from a text that is one whole date; refuses anything else.
    bool pasteDate(const QString &text);
    // Undoes the last whole-date paste, if it is still what the row shows.
    bool undoDatePaste();

private:
    DateRow(EntryField *year, EntryField *month, EntryField *day);
    QStringList texts() const;

    std::array<QPointer<EntryField>, 3> m_fields;
    QStringList m_pasted; // what the last date paste wrote, year to day
};

// One whole date in a text: year first ("2016-02-29", "2016/2/29"), or in the
// order of the locale's short date format with a four-digit year
// ("29.02.2016" in German, "2/29/2016" in American English). A two-digit year,
// a missing part, an order the locale does not give, or a day that does not
// exist gives none.
std::optional<QDate> readWholeDate(const QString &text, const QLocale &locale = QLocale());

// A result field: shows whatever the program writes, in full, and takes no
// typing. It still takes the keyboard focus (so its text can be selected and
// copied) but draws no focus ring.
class ResultField : public TextField
{
    Q_OBJECT

public:
    explicit ResultField(QWidget *parent = nullptr);

protected:
    void initStyleOption(QStyleOptionFrame *option) const override;
};

} // namespace gui
