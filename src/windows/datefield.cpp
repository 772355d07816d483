#include "windows/datefield.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyleOptionFrame>
#include <QValidator>

#include <algorithm>

namespace gui {

namespace {

bool isAllDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// Accepts up to maxDigits ASCII digits and nothing else (no signs, blanks or
// digits of other scripts, which the number reader would not read).
class DigitsValidator : public QValidator
{
public:
    DigitsValidator(int maxDigits, QObject *parent)
        : QValidator(parent)
        , m_maxDigits(maxDigits)
    {
    }

    State validate(QString &input, int &) const override
    {
        return input.size() <= m_maxDigits && isAllDigits(input) ? Acceptable : Invalid;
    }

private:
    int m_maxDigits;
};

// The order of day, month and year in the locale's short date format, as
// "dMy", "Mdy" or "ydM"; empty when the format does not show all three, or
// when no language is set (the C locale), whose order tells nothing of the
// user's habits.
QString shortDateOrder(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return QString();
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QList<std::pair<qsizetype, QChar>> found;
    for (const QChar part : {QLatin1Char('d'), QLatin1Char('M'), QLatin1Char('y')}) {
        const qsizetype at = format.indexOf(part);
        if (at < 0)
            return QString();
        found.append({at, part});
    }
    std::sort(found.begin(), found.end());
    QString order;
    for (const auto &[at, part] : found)
        order.append(part);
    return order;
}

} // namespace

std::optional<QDate> readWholeDate(const QString &text, const QLocale &locale)
{
    // Three groups of digits, split by the same one of ". / -" twice, maybe
    // each followed by a blank, and maybe a closing dot ("2016. 02. 29.").
    static const QRegularExpression shape(QStringLiteral("^([0-9]{1,4})([./-]) ?([0-9]{1,4})\\2 ?([0-9]{1,4})\\.?$"));
    const QRegularExpressionMatch match = shape.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QStringList parts = {match.captured(1), match.captured(3), match.captured(4)};

    QString order;
    if (parts[0].size() == 4)
        order = QStringLiteral("yMd");
    else
        order = shortDateOrder(locale);
    if (order.isEmpty())
        return std::nullopt;

    int year = 0;
    int month = 0;
    int day = 0;
    for (int i = 0; i < 3; ++i) {
        const QString &part = parts[i];
        switch (order[i].toLatin1()) {
        case 'y':
            // A two-digit year could be of either century.
            if (part.size() != 4)
                return std::nullopt;
            year = part.toInt();
            break;
        case 'M':
            if (part.size() > 2)
                return std::nullopt;
            month = part.toInt();
            break;
        case 'd':
            if (part.size() > 2)
                return std::nullopt;
            day = part.toInt();
            break;
        default: return std::nullopt;
        }
    }
    const QDate date(year, month, day);
    if (year < 1 || !date.isValid())
        return std::nullopt;
    return date;
}

void TextField::focusOutEvent(QFocusEvent *event)
{
    if (event->reason() != Qt::MenuBarFocusReason) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    QFocusEvent asForAMenu(QEvent::FocusOut, Qt::PopupFocusReason);
    QLineEdit::focusOutEvent(&asForAMenu);
}

EntryField::EntryField(int maxDigits, QWidget *parent)
    : TextField(parent)
    , m_maxDigits(maxDigits)
{
    setMaxLength(maxDigits);
    // The validator refuses any text with a non-digit, so a paste of "12a" is
    // dropped whole rather than half entered.
    setValidator(new DigitsValidator(maxDigits, this));
    // QLineEdit's redo after a paste can leave the text cursor past the end of
    // the text (Qt 6.4); the next character typed then pads the gap with a
    // blank that the validator never sees. Keep the cursor inside the text.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (cursorPosition() > text().size())
            setCursorPosition(int(text().size()));
    });
}

// The text as it would stand after the paste, with the selection replaced,
// must be digits within the limit.
bool EntryField::fitsWhole(const QString &pasted) const
{
    QString result = text();
    if (hasSelectedText())
        result.replace(selectionStart(), selectedText().size(), pasted);
    else
        result.insert(cursorPosition(), pasted);
    return result.size() <= m_maxDigits && isAllDigits(result);
}

bool EntryField::pasteText(const QString &text)
{
    if (isReadOnly())
        return false;
    // Copied from a table, a number often comes with a line break.
    const QString pasted = text.trimmed();
    if (pasted.isEmpty())
        return false;
    if (fitsWhole(pasted)) {
        insert(pasted);
        return true;
    }
    if (m_row && m_row->pasteDate(pasted))
        return true;
    QApplication::beep();
    return false;
}

void EntryField::paste()
{
    pasteText(QGuiApplication::clipboard()->text());
}

void EntryField::undo()
{
    if (m_row && m_row->undoDatePaste())
        return;
    QLineEdit::undo();
}

void EntryField::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        paste();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Undo)) {
        undo();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The field's own menu, with its Paste and Undo going through this class.
// QLineEdit names neither action; they are known by their (translated)
// captions, and named here.
void EntryField::contextMenuEvent(QContextMenuEvent *event)
{
    struct OwnAction
    {
        QString caption;
        const char *name;
        void (EntryField::*slot)();
    };
    const OwnAction ownActions[] = {
        {QCoreApplication::translate("QLineEdit", "&Paste"), "edit-paste", &EntryField::paste},
        {QCoreApplication::translate("QLineEdit", "&Undo"), "edit-undo", &EntryField::undo},
    };
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction *action : menu->actions()) {
        const QString caption = action->text().section(QLatin1Char('\t'), 0, 0);
        for (const OwnAction &own : ownActions) {
            if (caption != own.caption)
                continue;
            action->setObjectName(QLatin1String(own.name));
            disconnect(action, &QAction::triggered, this, nullptr);
            connect(action, &QAction::triggered, this, own.slot);
        }
    }
    menu->popup(event->globalPos());
}

// The middle button pastes the X11 selection.
void EntryField::mouseReleaseEvent(QMouseEvent *event)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        deselect();
        pasteText(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// A text dropped from elsewhere is a paste at the drop point: whole or not at
// all, and copied, so that a refused drop takes nothing from its source. A
// drag inside the field moves its own digits and is left to QLineEdit.
void EntryField::dropEvent(QDropEvent *event)
{
    if (event->source() == this || !event->mimeData()->hasText() || isReadOnly()) {
        QLineEdit::dropEvent(event);
        return;
    }
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    if (pasteText(event->mimeData()->text())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

DateRow::DateRow(EntryField *year, EntryField *month, EntryField *day)
    : QObject(year)
    , m_fields{year, month, day}
{
    for (EntryField *field : {year, month, day})
        field->setDateRow(this);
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
    const std::optional<QDate> date = readWholeDate(text);
    if (!date)
        return false;
    // Plain decimal, as the program writes every number: March is 3.
    const QStringList values = {QString::number(date->year()), QString::number(date->month()),
                                QString::number(date->day())};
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

ResultField::ResultField(QWidget *parent)
    : TextField(parent)
{
    setReadOnly(true);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // QLineEdit::setText cuts text to maxLength; the user cannot type here, so
    // no limit is needed, and an age of 100 years or more shows in full.
}

void ResultField::initStyleOption(QStyleOptionFrame *option) const
{
    QLineEdit::initStyleOption(option);
    option->state &= ~QStyle::State_HasFocus;
}

} // namespace gui
