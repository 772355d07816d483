#include "windows/main/controlwnd.h"

#include "age/calculatecommand.h"
#include "age/clearcommand.h"
#include "menu/menu.h"
#include "windows/about/aboutwnd.h"
#include "windows/canvas.h"
#include "windows/datefield.h"
#include "windows/windowicon.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace gui {

namespace {

QPointer<ControlWnd> &liveInstance()
{
    static QPointer<ControlWnd> instance;
    return instance;
}

} // namespace

ControlWnd::ControlWnd()
{
    // A closed window is gone; the accessor then builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setIconOnceDrawn(this);
    Layout();
    CreateControls();
    // A whole date pasted into a field of either date fills its row.
    DateRow::join(DOTyFld(), DOTmFld(), DOTdFld());
    DateRow::join(DOByFld(), DOBmFld(), DOBdFld());
    watchControls();
    AddMenuHandlers();
    Event_Open();
    // The date of testing is filled in; the user's first task is the birth year.
    DOByFld()->setFocus(Qt::OtherFocusReason);
}

ControlWnd *ControlWnd::existing()
{
    return liveInstance();
}

template<typename Control>
Control *ControlWnd::control(const char *name) const
{
    return findChild<Control *>(QLatin1String(name));
}

QLabel *ControlWnd::Purpose() const { return control<QLabel>("Purpose"); }
QPushButton *ControlWnd::CalcBtn() const { return control<QPushButton>("CalcBtn"); }
QPushButton *ControlWnd::ClearBtn() const { return control<QPushButton>("ClearBtn"); }
Canvas *ControlWnd::Title() const { return control<Canvas>("Title"); }
QLineEdit *ControlWnd::DOTyFld() const { return control<QLineEdit>("DOTyFld"); }
QLineEdit *ControlWnd::DOTmFld() const { return control<QLineEdit>("DOTmFld"); }
QLineEdit *ControlWnd::DOTdFld() const { return control<QLineEdit>("DOTdFld"); }
QLineEdit *ControlWnd::DOByFld() const { return control<QLineEdit>("DOByFld"); }
QLineEdit *ControlWnd::DOBmFld() const { return control<QLineEdit>("DOBmFld"); }
QLineEdit *ControlWnd::DOBdFld() const { return control<QLineEdit>("DOBdFld"); }
QLineEdit *ControlWnd::AgeYFld() const { return control<QLineEdit>("AgeYFld"); }
QLineEdit *ControlWnd::AgeMfld() const { return control<QLineEdit>("AgeMfld"); }
QLineEdit *ControlWnd::AgeDFld() const { return control<QLineEdit>("AgeDFld"); }
QPushButton *ControlWnd::HelpBtn() const { return control<QPushButton>("HelpBtn"); }
Canvas *ControlWnd::Canvas1() const { return control<Canvas>("Canvas1"); }
Canvas *ControlWnd::Canvas2() const { return control<Canvas>("Canvas2"); }
Canvas *ControlWnd::Canvas3() const { return control<Canvas>("Canvas3"); }
Canvas *ControlWnd::Canvas4() const { return control<Canvas>("Canvas4"); }
Canvas *ControlWnd::Canvas5() const { return control<Canvas>("Canvas5"); }
Canvas *ControlWnd::Canvas6() const { return control<Canvas>("Canvas6"); }
QLabel *ControlWnd::Label1() const { return control<QLabel>("Label1"); }

void ControlWnd::CalcBtn_Action()
{
    age::calculate(*this);
}

void ControlWnd::ClearBtn_Action()
{
    age::clear(*this);
}

void ControlWnd::Title_MouseExit()
{
    // Leaving the title does not bring the help text back.
}

void ControlWnd::Title_MouseEnter()
{
    Purpose()->hide();
}

void ControlWnd::HelpBtn_Action()
{
    Purpose()->show();
}

void ControlWnd::AddMenuHandlers()
{
    ::Menu()->addHandler(QStringLiteral("AboutTempello"), this, [this] { return AboutTempello_Action(); });
    // A window being destroyed is still the active one while its controls go
    // and move the focus; by then it is no longer a ControlWnd.
    connect(::Menu(), &gui::Menu::enablingPass, this, [this] {
        if (qobject_cast<ControlWnd *>(QApplication::activeWindow()) == this)
            Event_EnableMenuItems();
    });
}

bool ControlWnd::Event_KeyDown(const QString &)
{
    Purpose()->hide();
    return false;
}

void ControlWnd::Event_Close()
{
    QCoreApplication::exit(0);
}

bool ControlWnd::Event_MouseDown(int, int)
{
    Purpose()->hide();
    return false;
}

void ControlWnd::Event_MouseExit()
{
    Purpose()->hide();
}

void ControlWnd::Event_Activate()
{
    ::AboutWnd()->hide();
}

void ControlWnd::Event_EnableMenuItems()
{
    AboutTempello()->setEnabled(true);
}

void ControlWnd::Event_Open()
{
    age::fillDateOfTesting(*this);
}

bool ControlWnd::AboutTempello_Action()
{
    gui::AboutWnd *about = ::AboutWnd();
    about->show();
    about->raise();
    about->activateWindow();
    return false;
}

bool ControlWnd::IsEventImplemented(const QString &eventName)
{
    static const QStringList implemented = {
        QStringLiteral("Open"),    QStringLiteral("Activate"),  QStringLiteral("EnableMenuItems"),
        QStringLiteral("Close"),   QStringLiteral("KeyDown"),   QStringLiteral("MouseDown"),
        QStringLiteral("MouseExit"),
    };
    return implemented.contains(eventName);
}

// Keys and clicks go to the focused or clicked control, not to the window, so
// the window watches its controls to see them. It only looks: the event goes
// on to its control (a digit typed while the help text is shown still lands in
// the field).
void ControlWnd::watchControls()
{
    centralWidget()->installEventFilter(this);
    for (QWidget *child : centralWidget()->findChildren<QWidget *>())
        child->installEventFilter(this);
}

bool ControlWnd::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        Event_KeyDown(static_cast<QKeyEvent *>(event)->text());
    } else if (event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        const QPoint at = static_cast<QWidget *>(watched)->mapTo(this, press->position().toPoint());
        Event_MouseDown(at.x(), at.y());
    }
    return QMainWindow::eventFilter(watched, event);
}

void ControlWnd::keyPressEvent(QKeyEvent *event)
{
    // Enter in a field (which passes it on) presses Calculate.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            CalcBtn()->click();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void ControlWnd::closeEvent(QCloseEvent *event)
{
    Event_Close();
    QMainWindow::closeEvent(event);
}

void ControlWnd::leaveEvent(QEvent *event)
{
    Event_MouseExit();
    QMainWindow::leaveEvent(event);
}

void ControlWnd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Event_Activate();
        ::Menu()->refreshEnabling();
    }
    QMainWindow::changeEvent(event);
}

} // namespace gui

gui::ControlWnd *ControlWnd()
{
    QPointer<gui::ControlWnd> &instance = gui::liveInstance();
    if (!instance) {
        instance = new gui::ControlWnd;
        instance->show();
    }
    return instance;
}
