#include "windows/about/aboutwnd.h"

#include "assets/pictures.h"
#include "version/versioninfo.h"
#include "windows/canvas.h"
#include "windows/copyrightline.h"
#include "windows/look.h"
#include "windows/named.h"
#include "windows/windowicon.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace gui {

namespace {

constexpr int kSplashMilliseconds = 4000;

int &splashInterval()
{
    static int interval = kSplashMilliseconds;
    return interval;
}

} // namespace

AboutWnd::AboutWnd()
{
    // Closed from outside, the window is gone and the accessor builds anew.
    setAttribute(Qt::WA_DeleteOnClose);
    setIconOnceDrawn(this);
    Layout();
    CreateControls();
}

void AboutWnd::Layout()
{
    // A dialog-style frame with no title and no buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setWindowTitle(QString());
    setFixedSize(388, 202);
    setOpaqueWhite(this);
    // None of the controls takes the focus, so key presses come to the window.
    setFocusPolicy(Qt::StrongFocus);
}

void AboutWnd::CreateControls()
{
    CreateControls0();
}

void AboutWnd::CreateControls0()
{
    makeCanvas(this, "titlesplash", {20, 28, 356, 65}, x_Tempello2::Tempello2(), QStringLiteral(TEMPELLO_NAME));

    makeLabel(this, "Label1", {20, 174, 345, 20}, copyrightLine(), look::kCopyrightColour)
        ->setAlignment(Qt::AlignCenter);

    auto *timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setSingleShot(true);
    // A coarse timer may fire up to 5% early: the splash stays its full time.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(splashInterval());
    connect(timer, &QTimer::timeout, this, &AboutWnd::Timer1_Action);
    timer->start();

    makeCanvas(this, "Canvas1", {161, 96, 66, 66}, x_Icon64::Icon64());
}

// clang-format off
Canvas *AboutWnd::titlesplash() const { return findControl<Canvas>(this, "titlesplash"); }
QLabel *AboutWnd::Label1() const { return findControl<QLabel>(this, "Label1"); }
QTimer *AboutWnd::Timer1() const { return findControl<QTimer>(this, "Timer1"); }
Canvas *AboutWnd::Canvas1() const { return findControl<Canvas>(this, "Canvas1"); }
// clang-format on

void AboutWnd::Timer1_Action()
{
    dismiss();
}

bool AboutWnd::Event_KeyDown(const QString &)
{
    dismiss();
    return false;
}

bool AboutWnd::Event_MouseDown(int, int)
{
    dismiss();
    return false;
}

void AboutWnd::dismiss()
{
    emit dismissed();
}

void AboutWnd::setHandOverTarget(QWidget *window)
{
    m_handOverTarget = window;
}

void AboutWnd::setSplashIntervalForTesting(int milliseconds)
{
    splashInterval() = milliseconds;
}

void AboutWnd::restoreSplashIntervalForTesting()
{
    splashInterval() = kSplashMilliseconds;
}

void AboutWnd::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The splash takes the keyboard so that any key dismisses it.
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void AboutWnd::keyPressEvent(QKeyEvent *event)
{
    const bool wasShown = isVisible();
    Event_KeyDown(event->text());
    // Right after the hand-over the window system may still send keys here
    // while the focus moves to the calculator window; they were typed for it.
    if (!wasShown) {
        if (m_handOverTarget && m_handOverTarget->focusWidget()) {
            QKeyEvent forwarded(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                                event->count());
            QCoreApplication::sendEvent(m_handOverTarget->focusWidget(), &forwarded);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void AboutWnd::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    Event_MouseDown(at.x(), at.y());
    QWidget::mousePressEvent(event);
}

} // namespace gui
