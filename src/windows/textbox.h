#pragma once

// Text that takes the height its words need in whatever font the machine
// gives it: each widget reports its height for a width to the layout, so a
// tool window grows around the text instead of cutting it. Each can also keep
// room for a number of lines, so that the window keeps its size while
// results come and go.

#include <QLabel>
#include <QPlainTextEdit>

namespace gui {

// A word-wrapped label whose width the layout decides.
class WrappedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WrappedLabel(QWidget *parent = nullptr);

    // Keeps room for at least this many lines, text or not.
    void setReservedLines(int lines);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int m_reservedLines = 0;
};

// Read-only text that the keyboard reaches a line at a time, sized to its
// text: as wide as a number of characters of its font, where given, and as
// tall as its wrapped lines, never less than the lines reserved.
class TextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

    void setReservedColumns(int columns);
    void setReservedLines(int lines);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int m_reservedColumns = 0;
    int m_reservedLines = 0;
};

} // namespace gui
