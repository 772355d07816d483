/*
 * Builds the frame shared by the tool windows: a heading, a page widget with a grid layout inside
 * a vertically scrolling area, and a row of buttons beneath. Subclasses fill the page through
 * pageGrid(), may put their own button first with addLeadingButton(), and implement copyResults().
 * Both m_scroll and m_buttons are set once in the constructor and used by every later method, so
 * none of them may run before it. Sizing runs in two steps. fitWithin() fixes the scroll area to
 * the page's own size hint, then shrinks it only as far as the work area demands. pageGrew()
 * reruns that fit when the page's content comes to need more height than the scroll area has.
 */
#include "windows/toolwnd.h"

#include "windows/look.h"
#include "windows/named.h"
#include "windows/windowicon.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace gui {

QPushButton *makeToolButton(QWidget *parent, const char *name, const QString &caption)
{
    QPushButton *button = makeButton(parent, name, {}, caption, look::toolFont(12), caption);
    // The calculator's 80 by 30, wider where the caption needs it, with
    // room to spare either side of it.
    const int spare = look::toolLength(24);
    // The width is the larger of the base width and the caption's hint plus the spare room. For
    // example, where toolLength(80) is 80 and toolLength(24) is 24, a caption hint of 70 gives
    // max(80, 70 + 24) = 94.
    button->setMinimumSize(std::max(look::toolLength(80), button->sizeHint().width() + spare), look::toolLength(30));
    return button;
}

// Each margin is the gap between the outer frame rectangle and the client rectangle on that side.
// For example, a frame whose left edge is at 100 around a client area starting at 104 gives a left
// margin of 4. The right and bottom margins use the right() and bottom() edges of the two
// rectangles in the same way.
QMargins frameOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

ToolWnd::ToolWnd(const QString &title)
{
    // A closed window is gone; the next request builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setIconOnceDrawn(this);
    setWindowTitle(title);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setOpaqueWhite(this);

    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(look::toolLength(10), look::toolLength(8), look::toolLength(20), look::toolLength(10));
    window->setSpacing(look::toolLength(6));

    QLabel *heading = makeLabel(this, "Title", {}, title, look::kCaptionColour);
    heading->setFont(look::toolFont(24, true));
    heading->setAlignment(Qt::AlignCenter);
    window->addWidget(heading);

    auto *pageWidget = new QWidget;
    pageWidget->setObjectName(QStringLiteral("Page"));
    setOpaqueWhite(pageWidget);
    // The grid is created as the page's own layout, and pageGrid() depends on this: it casts
    // page()->layout() to QGridLayout without a check.
    auto *grid = new QGridLayout(pageWidget);
    grid->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("PageScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Because the scroll area is resizable and never scrolls horizontally, the page always takes
    // the viewport's width. Its contents can therefore only grow downward.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // NoFocus keeps the scroll area itself out of the Tab chain, so the keyboard moves straight
    // between the page's controls and the buttons.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidget(pageWidget);
    setOpaqueWhite(m_scroll->viewport());
    // A stretch of 1 gives any spare height to the page rather than to the heading or the button
    // row.
    window->addWidget(m_scroll, 1);

    m_buttons = new QHBoxLayout;
    m_buttons->setContentsMargins(look::toolLength(11), look::toolLength(6), 0, 0);
    window->addLayout(m_buttons);
    QPushButton *copy = makeToolButton(this, "CopyBtn", tr("Copy Results"));
    copy->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    // The key as this keyboard's language names it ("Strg+Umschalt+C").
    copy->setToolTip(tr("Copy the results as text (%1)").arg(copy->shortcut().toString(QKeySequence::NativeText)));
    // The lambda defers the virtual call until a click happens, when the derived window, which
    // implements the pure virtual copyResults(), has been fully constructed.
    connect(copy, &QPushButton::clicked, this, [this] { copyResults(); });
    QPushButton *close = makeToolButton(this, "CloseBtn", tr("Close"));
    // Because of WA_DeleteOnClose, this close also deletes the window.
    connect(close, &QPushButton::clicked, this, &ToolWnd::close);
    m_buttons->addWidget(copy);
    m_buttons->addStretch();
    m_buttons->addWidget(close);
}

// clang-format off
QLabel *ToolWnd::Title() const { return findControl<QLabel>(this, "Title"); }
// Each lookup finds its control by the object name given when it was made, so these strings must
// stay in step with "Title", "CopyBtn" and "CloseBtn" in the constructor.
QPushButton *ToolWnd::CopyBtn() const { return findControl<QPushButton>(this, "CopyBtn"); }
QPushButton *ToolWnd::CloseBtn() const { return findControl<QPushButton>(this, "CloseBtn"); }
// clang-format on

void ToolWnd::takeFromCalculator(const forms::DateForm *, const std::optional<age::Subtraction> &) {}

// The default ignores the age, so a tool that needs no updates from the calculator overrides
// nothing.
void ToolWnd::calculatorCalculated(const std::optional<age::Subtraction> &) {}

QWidget *ToolWnd::page() const
{
    return m_scroll->widget();
}

QGridLayout *ToolWnd::pageGrid() const
{
    // The cast is valid only while the page keeps the QGridLayout that the constructor gave it.
    return static_cast<QGridLayout *>(page()->layout());
}

QScrollArea *ToolWnd::pageScroll() const
{
    return m_scroll;
}

QPushButton *ToolWnd::addLeadingButton(const char *name, const QString &caption)
{
    QPushButton *button = makeToolButton(this, name, caption);
    // Calculate at the left, Copy Results in the middle, Close at the right.
    m_buttons->insertWidget(0, button);
    // After one call the row reads: new button, stretch, Copy Results, stretch, Close. The second
    // stretch centres Copy Results between the two outer buttons.
    m_buttons->insertStretch(1);
    return button;
}

void ToolWnd::fitWithin(const QRect &workArea, const QMargins &frame)
{
    QLayout *pageLayout = page()->layout();
    // Invalidating first makes the hint reflect the page's current contents rather than a cached
    // size.
    pageLayout->invalidate();
    const int pageWidth = pageLayout->totalSizeHint().width();
    // Where the layout supports height-for-width, as wrapped text does, the height is taken for
    // the page's own preferred width. Otherwise the plain hint height is used.
    const int pageHeight = pageLayout->hasHeightForWidth() ? pageLayout->totalHeightForWidth(pageWidth)
                                                           : pageLayout->totalSizeHint().height();
    // Where there is room, the page shows whole and nothing scrolls.
    m_scroll->setFixedSize(pageWidth, pageHeight);
    layout()->invalidate();
    // Example: a work area 1040 tall with frame margins of 30 and 5 leaves room = 1005. A window
    // whose hint is 1100 tall then has excess = 95, and a page 900 tall shrinks to 805.
    const int room = workArea.height() - frame.top() - frame.bottom();
    const int excess = layout()->totalSizeHint().height() - room;
    if (excess > 0) {
        // Too short a screen: the page scrolls, beside a scroll bar of its
        // own, and the title and the buttons stay in view.
        const int scrollBar = m_scroll->verticalScrollBar()->sizeHint().width();
        const int shortest = 3 * fontMetrics().lineSpacing();
        // The scroll bar's width is added so that the page keeps its width beside the bar instead
        // of rewrapping narrower. The height never falls below three lines of the window's font.
        m_scroll->setFixedSize(pageWidth + scrollBar, std::max(shortest, pageHeight - excess));
        layout()->invalidate();
    }
    // Fixing the window to its layout's hint means the user cannot resize it, so a subclass that
    // wants resizing has to set its own limits afterwards.
    setFixedSize(layout()->totalSizeHint());
}

void ToolWnd::pageGrew()
{
    QLayout *pageLayout = page()->layout();
    // This measures at the scroll area's current width, the width that the page actually has.
    const int needed = pageLayout->hasHeightForWidth() ? pageLayout->totalHeightForWidth(m_scroll->width())
                                                       : pageLayout->totalSizeHint().height();
    // Nothing happens while the content still fits, or while the window has no screen to fit
    // within.
    if (needed <= m_scroll->height() || !screen())
        return;
    fitWithin(screen()->availableGeometry(), frameOf(this));
    // Grown down past the work area, the window moves up into it.
    const QRect area = screen()->availableGeometry();
    const QRect grown = frameGeometry();
    if (grown.bottom() > area.bottom())
        move(grown.left(), std::max(area.top(), area.bottom() + 1 - grown.height()));
}

void ToolWnd::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window only when look::isPlainKey accepts the event. Every other key goes
    // to QWidget's own handling.
    if (look::isPlainKey(event) && event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace gui
