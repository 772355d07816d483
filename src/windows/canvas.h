#pragma once

#include <QPixmap>
#include <QWidget>

namespace gui {

// A picture canvas: shows a backdrop picture and reports the mouse pointer
// entering and leaving it. It never takes the keyboard focus.
class Canvas : public QWidget
{
    Q_OBJECT

public:
    explicit Canvas(QWidget *parent = nullptr);

    void setBackdrop(const QPixmap &picture);
    QPixmap backdrop() const { return m_backdrop; }

signals:
    void mouseEntered();
    void mouseExited();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QPixmap m_backdrop;
};

} // namespace gui
