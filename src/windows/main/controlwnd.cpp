#include "windows/main/controlwnd.h"

#include "forms/calculatecommand.h"
#include "forms/clearcommand.h"
#include "menu/menu.h"
#include "windows/canvas.h"
#include "windows/daterow.h"
#include "windows/look.h"
#include "windows/named.h"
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

// clang-format off
QLabel *ControlWnd::Purpose() const { return findControl<QLabel>(this, "Purpose"); }
QPushButton *ControlWnd::CalcBtn() const { return findControl<QPushButton>(this, "CalcBtn"); }
QPushButton *ControlWnd::ClearBtn() const { return findControl<QPushButton>(this, "ClearBtn"); }
Canvas *ControlWnd::Title() const { return findControl<Canvas>(this, "Title"); }
QLineEdit *ControlWnd::DOTyFld() const { return findControl<QLineEdit>(this, "DOTyFld"); }
QLineEdit *ControlWnd::DOTmFld() const { return findControl<QLineEdit>(this, "DOTmFld"); }
QLineEdit *ControlWnd::DOTdFld() const { return findControl<QLineEdit>(this, "DOTdFld"); }
QLineEdit *ControlWnd::DOByFld() const { return findControl<QLineEdit>(this, "DOByFld"); }
QLineEdit *ControlWnd::DOBmFld() const { return findControl<QLineEdit>(this, "DOBmFld"); }
QLineEdit *ControlWnd::DOBdFld() const { return findControl<QLineEdit>(this, "DOBdFld"); }
QLineEdit *ControlWnd::AgeYFld() const { return findControl<QLineEdit>(this, "AgeYFld"); }
QLineEdit *ControlWnd::AgeMfld() const { return findControl<QLineEdit>(this, "AgeMfld"); }
QLineEdit *ControlWnd::AgeDFld() const { return findControl<QLineEdit>(this, "AgeDFld"); }
QPushButton *ControlWnd::HelpBtn() const { return findControl<QPushButton>(this, "HelpBtn"); }
Canvas *ControlWnd::Canvas1() const { return findControl<Canvas>(this, "Canvas1"); }
Canvas *ControlWnd::Canvas2() const { return findControl<Canvas>(this, "Canvas2"); }
Canvas *ControlWnd::Canvas3() const { return findControl<Canvas>(this, "Canvas3"); }
Canvas *ControlWnd::Canvas4() const { return findControl<Canvas>(this, "Canvas4"); }
Canvas *ControlWnd::Canvas5() const { return findControl<Canvas>(this, "Canvas5"); }
Canvas *ControlWnd::Canvas6() const { return findControl<Canvas>(this, "Canvas6"); }
QLabel *ControlWnd::Label1() const { return findControl<QLabel>(this, "Label1"); }
// clang-format on

QWidget *ControlWnd::formWindow()
{
    return this;
}

void ControlWnd::CalcBtn_Action()
{
    if (const std::optional<age::Subtraction> worked = forms::calculate(*this))
        emit ageCalculated(*worked);
}

void ControlWnd::ClearBtn_Action()
{
    forms::clear(*this);
    // A fresh start hides the help text too.
    Purpose()->hide();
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
    Menu *menu = Menu::instance();
    menu->addHandler(QStringLiteral("AboutTempello"), this, [this] { return AboutTempello_Action(); });
    for (QAction *tool : menu->itemsOf(Menu::kToolsMenu)) {
        const QString name = tool->objectName();
        menu->addHandler(name, this, [this, name] { return ToolsItem_Action(name); });
    }
    // A window being destroyed is still the active one while its controls go
    // and move the focus; by then it is no longer a ControlWnd.
    connect(menu, &Menu::enablingPass, this, [this] {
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

// Hides the About window.
void ControlWnd::Event_Activate()
{
    emit activated();
}

void ControlWnd::Event_EnableMenuItems()
{
    AboutTempello()->setEnabled(true);
    for (QAction *tool : Menu::instance()->itemsOf(Menu::kToolsMenu))
        tool->setEnabled(true);
}

void ControlWnd::Event_Open()
{
    forms::fillDateOfTesting(*this);
}

// Shows the About window.
bool ControlWnd::AboutTempello_Action()
{
    emit aboutRequested();
    return false;
}

// Opens the tool of a Tools item, or brings the one that is open to the front.
bool ControlWnd::ToolsItem_Action(const QString &entryName)
{
    emit toolRequested(entryName);
    return false;
}

bool ControlWnd::IsEventImplemented(const QString &eventName)
{
    static const QStringList implemented = {
        QStringLiteral("Open"),      QStringLiteral("Activate"), QStringLiteral("EnableMenuItems"),
        QStringLiteral("Close"),     QStringLiteral("KeyDown"),  QStringLiteral("MouseDown"),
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
        Menu::instance()->refreshEnabling();
    }
    QMainWindow::changeEvent(event);
}

} // namespace gui
