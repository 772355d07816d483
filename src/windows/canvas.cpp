#include "windows/canvas.h"

#include <QPainter>

namespace gui {

Canvas::Canvas(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // No background of its own: the window shows wherever the picture has none.
    setAutoFillBackground(false);
}

void Canvas::setBackdrop(const QPixmap &picture)
{
    m_backdrop = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent *)
{
    if (m_backdrop.isNull())
        return;
    QPainter painter(this);
    // Pictures are drawn for their canvas; the device pixel ratio keeps a
    // high-resolution twin at the canvas's logical size. On a display whose
    // scale is not the picture's own (the twin on a 150 % display) it is
    // filtered down, not sampled pixel by pixel, which would fray the edges.
    if (!qFuzzyCompare(painter.device()->devicePixelRatio(), m_backdrop.devicePixelRatio()))
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QPoint(0, 0), m_backdrop);
}

void Canvas::enterEvent(QEnterEvent *event)
{
    emit mouseEntered();
    QWidget::enterEvent(event);
}

void Canvas::leaveEvent(QEvent *event)
{
    emit mouseExited();
    QWidget::leaveEvent(event);
}

} // namespace gui
