#pragma once

#include "age/agerule.h"
#include "forms/dateform.h"
#include "windows/singlewindow.h"

#include <QMainWindow>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gui {

class Canvas;

// The calculator window: the date of testing, the date of birth and the age,
// each as year, month and day fields, with Calculate, Help and Clear.
//
// Its methods carry the program's event vocabulary: a control's handler is
// named after the control and its event (CalcBtn_Action), the window's own
// handlers are Event_ and the event's name, and IsEventImplemented answers by
// that name. It knows no other window: it asks for them by its signals.
class ControlWnd : public QMainWindow, public forms::DateForm, public SingleWindow<ControlWnd>
{
    Q_OBJECT

public:
    ControlWnd();

    // Loads the window's fonts and their digits and captions ahead of time, so
    // that the hand-over from the splash does not wait for them. Does nothing
    // once the window exists.
    static void prepareFonts();

    QLabel *Purpose() const;
    QPushButton *CalcBtn() const;
    QPushButton *ClearBtn() const;
    Canvas *Title() const;
    QLineEdit *DOTyFld() const override;
    QLineEdit *DOTmFld() const override;
    QLineEdit *DOTdFld() const override;
    QLineEdit *DOByFld() const override;
    QLineEdit *DOBmFld() const override;
    QLineEdit *DOBdFld() const override;
    QLineEdit *AgeYFld() const override;
    QLineEdit *AgeMfld() const override;
    QLineEdit *AgeDFld() const override;
    QPushButton *HelpBtn() const;
    Canvas *Canvas1() const;
    Canvas *Canvas2() const;
    Canvas *Canvas3() const;
    Canvas *Canvas4() const;
    Canvas *Canvas5() const;
    Canvas *Canvas6() const;
    QLabel *Label1() const;

    QWidget *formWindow() override;

    void CalcBtn_Action();
    void ClearBtn_Action();
    void Title_MouseExit();
    void Title_MouseEnter();
    void HelpBtn_Action();

    void AddMenuHandlers();
    bool Event_KeyDown(const QString &key);
    void Event_Close();
    bool Event_MouseDown(int x, int y);
    void Event_MouseExit();
    void Event_Activate();
    void Event_EnableMenuItems();
    void Event_Open();
    bool AboutTempello_Action();
    bool ToolsItem_Action(const QString &entryName);

    // Whether the window handles the window event of this name ("Open",
    // "KeyDown", ...).
    static bool IsEventImplemented(const QString &eventName);

signals:
    // The window became the active one (Event_Activate).
    void activated();
    // The About command, and a command of the Tools menu, by its item's name.
    void aboutRequested();
    void toolRequested(const QString &entryName);
    // Calculate accepted the dates and wrote this age.
    void ageCalculated(const age::Subtraction &worked);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void CreateControls0();
    // The help text that the Help button shows in place of the dates.
    static QString purposeText();

    void watchControls();
};

} // namespace gui
