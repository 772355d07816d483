#include "windows/entryfield.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>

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

} // namespace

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
    if (m_row && m_row->pasteIntoRow(pasted))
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
    if (m_row && m_row->undoRowPaste())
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
// QLineEdit names neither action; they are known by their captions, as Qt's
// own catalog translates them (qtbase_<code>.qm), and named here. The texts
// are Qt's: passed by name, so that they stay out of Tempello's catalogs.
void EntryField::contextMenuEvent(QContextMenuEvent *event)
{
    static constexpr const char *qtContext = "QLineEdit";
    static constexpr const char *qtPaste = "&Paste";
    static constexpr const char *qtUndo = "&Undo";
    struct OwnAction
    {
        QString caption;
        const char *name;
        void (EntryField::*slot)();
    };
    const OwnAction ownActions[] = {
        {QCoreApplication::translate(qtContext, qtPaste), "edit-paste", &EntryField::paste},
        {QCoreApplication::translate(qtContext, qtUndo), "edit-undo", &EntryField::undo},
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

} // namespace gui
