#pragma once

#include "windows/singlewindow.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QTimer;

namespace gui {

class Canvas;

// The About window, which is also the splash shown at start-up: the title
// picture, the icon and the copyright line. Four seconds after it is created,
// or at a key press or click in it, it hands over to the calculator window.
//
// Handlers are named after their control and event (Timer1_Action) or, for
// the window's own events, Event_ and the event's name. It knows no other
// window: the hand-over is asked for by its dismissed signal.
class AboutWnd : public QWidget, public SingleWindow<AboutWnd>
{
    Q_OBJECT

public:
    AboutWnd();

    Canvas *titlesplash() const;
    QLabel *Label1() const;
    QTimer *Timer1() const;
    Canvas *Canvas1() const;

    void Timer1_Action();
    bool Event_KeyDown(const QString &key);
    bool Event_MouseDown(int x, int y);

    // Asks for the hand-over: this window hides and the calculator window
    // comes up.
    void dismiss();

    // The window that the splash hands over to: keys that still arrive here
    // after the hand-over are passed on to its focused control.
    void setHandOverTarget(QWidget *window);

    // For tests: the splash's time-out for windows created afterwards, so
    // that no test has to wait four seconds.
    static void setSplashIntervalForTesting(int milliseconds);
    // Back to the real four seconds, for windows created afterwards.
    static void restoreSplashIntervalForTesting();

signals:
    void dismissed();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void CreateControls0();

    QPointer<QWidget> m_handOverTarget;
};

} // namespace gui
