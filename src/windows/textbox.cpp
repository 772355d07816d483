#include "windows/textbox.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace gui {

WrappedLabel::WrappedLabel(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(true);
    // The rest of the window decides the width; the text wraps within it.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrappedLabel::setReservedLines(int lines)
{
    m_reservedLines = lines;
    updateGeometry();
}

int WrappedLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const int reserved = m_reservedLines * fontMetrics().lineSpacing() + margins.top() + margins.bottom();
    return std::max(QLabel::heightForWidth(width), reserved);
}

QSize WrappedLabel::sizeHint() const
{
    // Before the layout has given it a width, the label counts on a line of
    // about sixty characters.
    const int width = this->width() > 1 ? this->width() : 60 * fontMetrics().averageCharWidth();
    return {QLabel::minimumSizeHint().width(), heightForWidth(width)};
}

// The layout asks for the height at the width it gives (heightForWidth).
QSize WrappedLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    const int lines = std::max(m_reservedLines, 1);
    return {QLabel::minimumSizeHint().width(), lines * fontMetrics().lineSpacing() + margins.top() + margins.bottom()};
}

TextBox::TextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(this, &QPlainTextEdit::textChanged, this, &QWidget::updateGeometry);
}

void TextBox::setReservedColumns(int columns)
{
    m_reservedColumns = columns;
    updateGeometry();
}

void TextBox::setReservedLines(int lines)
{
    m_reservedLines = lines;
    updateGeometry();
}

// Laid out as the box lays out its own text: line after line from the top
// margin, wrapped at the width inside the frame and margins; the box shows
// its last line only with the bottom margin and a pixel to spare below it.
int TextBox::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const int outside = 2 * frameWidth() + margins.top() + margins.bottom();
    const qreal margin = document()->documentMargin();
    const qreal lineWidth = std::max(1.0, width - 2 * frameWidth() - margins.left() - margins.right() - 2 * margin);
    int lines = 0;
    const QStringList paragraphs = toPlainText().split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        QTextLayout layout(paragraph, font());
        layout.setTextOption(document()->defaultTextOption());
        layout.beginLayout();
        qreal height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The box counts the font's leading into each line, as it draws them.
            line.setLeadingIncluded(true);
            line.setLineWidth(lineWidth);
            height += line.height();
        }
        layout.endLayout();
        lines += int(std::ceil(height));
    }
    const int reserved = int(std::ceil(m_reservedLines * fontMetrics().lineSpacing()));
    return std::max(lines, reserved) + int(std::ceil(2 * margin)) + 1 + outside;
}

QSize TextBox::sizeHint() const
{
    const int margins = 2 * frameWidth() + int(std::ceil(2 * document()->documentMargin()));
    // The widest line, room for the text cursor, and a character to spare
    // for the rounding of glyph widths.
    const int columns = m_reservedColumns + 1;
    const int width = m_reservedColumns > 0 ? fontMetrics().horizontalAdvance(QString(columns, QLatin1Char('0')))
                                                  + margins + cursorWidth()
                                            : QPlainTextEdit::sizeHint().width();
    return {width, heightForWidth(std::max(this->width(), width))};
}

// The least height is that of the reserved lines; the layout asks for the
// height at the width it gives (heightForWidth), which the text may need more
// of.
QSize TextBox::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    const int reserved = int(std::ceil(m_reservedLines * fontMetrics().lineSpacing()
                                       + 2 * document()->documentMargin()))
                         + 1 + 2 * frameWidth() + margins.top() + margins.bottom();
    return {m_reservedColumns > 0 ? sizeHint().width() : QPlainTextEdit::minimumSizeHint().width(), reserved};
}

} // namespace gui
