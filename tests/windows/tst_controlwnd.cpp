// The calculator window: its layout, the help text, and the menu bar.

#include "app/windowhub.h"
#include "menu/menu.h"
#include "support/testapp.h"
#include "windows/about/aboutwnd.h"
#include "windows/agedetails/agedetailswnd.h"
#include "windows/canvas.h"
#include "windows/main/controlwnd.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace {

// The tests reach the calculator through this instead of keeping a pointer, so each call asks
// ControlWnd::existing() again for the window that init() opened.
gui::ControlWnd *window()
{
    return gui::ControlWnd::existing();
}

// Looks up a menu action by its object name, such as "EditCopy", wrapping the C string as Latin-1.
// Callers dereference the result directly, so only names that menuTree_data lists are passed.
QAction *entry(const char *name)
{
    return Menu()->entry(QLatin1String(name));
}

// Which of Undo, Cut, Copy and Paste are enabled, as "U-CP" and the like.
QString editingItemsEnabled()
{
    // Takes the fifth character of each name: "EditUndo"[4] is 'U', "EditCut"[4] and "EditCopy"[4]
    // are both 'C', and "EditPaste"[4] is 'P'. So Undo, Cut and Copy enabled with Paste disabled
    // reads "UCC-", and only Undo and Paste reads "U--P".
    QString states;
    for (const char *name : {"EditUndo", "EditCut", "EditCopy", "EditPaste"})
        states += entry(name)->isEnabled() ? QChar::fromLatin1(name[4]) : QLatin1Char('-');
    return states;
}

// Index 1 of the menu bar is Edit, because menuDrawsNoBlankEntries shows the bar holds File, Edit
// and Tools in that order. Both opening helpers end by returning this menu.
QMenu *editMenu()
{
    return window()->menuBar()->actions().at(1)->menu();
}

QMenu *openEditMenuByMouse()
{
    QMenuBar *bar = window()->menuBar();
    // Clicks the centre of the Edit title's rectangle in the bar. The menu is returned without
    // waiting, so callers wait for it with QTRY_VERIFY.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().at(1)).center());
    return editMenu();
}

// Alt, Right from File to Edit, Down: keys sent to the window as the window
// system sends them, so that the menu bar takes the keyboard focus.
QMenu *openEditMenuByKeyboard()
{
    QWindow *handle = window()->windowHandle();
    QTest::keyClick(handle, Qt::Key_Alt, Qt::AltModifier);
    // If Alt left the focus anywhere other than a menu bar, the Right and Down keys would go to
    // the field instead, so the helper returns null and callers report that with QVERIFY2.
    if (!qobject_cast<QMenuBar *>(QApplication::focusWidget()))
        return nullptr;
    // Right moves from File to Edit, and Down opens Edit with its first item active, which
    // undoByKeyboardOnly relies on.
    QTest::keyClick(handle, Qt::Key_Right);
    QTest::keyClick(handle, Qt::Key_Down);
    return editMenu();
}

// Escape until no menu is open and the menu bar has let the keyboard go. The
// offscreen platform makes an open menu the active window; the calculator
// window is made active again, as a desktop's window system leaves it.
void closeMenus()
{
    // Each round takes one step: it closes a popup, reactivates the calculator, or releases the
    // menu bar. It returns once none of these applies. Six rounds bound the loop, so a state that
    // never settles ends the helper instead of hanging the test.
    for (int i = 0; i < 6; ++i) {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            QTest::keyClick(popup, Qt::Key_Escape);
        } else if (!window()->isActiveWindow()) {
            window()->activateWindow();
            // If the calculator never becomes active again, the later checks on focus are the ones
            // that fail, not this helper.
            if (!QTest::qWaitForWindowActive(window()))
                return;
        } else if (qobject_cast<QMenuBar *>(QApplication::focusWidget())) {
            // Escape goes to the window handle, as in openEditMenuByKeyboard. After this, the
            // tests expect the focus back in the field that held it before the menu opened.
            QTest::keyClick(window()->windowHandle(), Qt::Key_Escape);
        } else {
            return;
        }
    }
}

// A clipboard text that counts how often its text is read and takes its time
// to give it, as a large one or one whose owner is slow to answer does.
class SlowClipboardText : public QMimeData
{
public:
    // This is mutable because retrieveData is const. It counts every call, so the test resets it
    // once the clipboard holds the object.
    mutable int reads = 0;

protected:
    // Each read waits 200 ms and then hands back whatever QMimeData stored, so the data stays the
    // same and only the number of reads is observed.
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override
    {
        ++reads;
        QThread::msleep(200);
        return QMimeData::retrieveData(mimeType, type);
    }
};

} // namespace

// QtTest runs the private slots in declaration order. It calls init() before each one and
// cleanup() after it, and it runs each slot once per row of its matching _data function.
class tst_ControlWnd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Layout
    void windowSettings();
    void controls_data();
    void controls();
    void controlsInCreationOrder();
    void tabOrder();
    void accessibleNames();
    void onlyWindowsAreAnnouncedAsWindows();
    void resultShowsFocusWithoutRing();

    // Help text
    void helpShowsAndStays();
    void helpHides_data();
    void helpHides();
    void keyStillReachesItsField();
    void clickStillReachesItsButton();
    void activatingHidesTheAboutWindow();

    // Menu bar
    void menuTree_data();
    void menuTree();
    void menuDrawsNoBlankEntries();
    void quitEndsTheEventLoop();
    void editCommandsOnTheFocusedField();
    void editItemsFollowTheField();
    void editMenuByKeyboardAsByMouse_data();
    void editMenuByKeyboardAsByMouse();
    void undoByKeyboardOnly();
    void typingLeavesTheClipboardAlone();
    void aboutItemFollowsTheActiveWindow();
    void aboutFromTheMenu();
};

void tst_ControlWnd::init()
{
    // Every test starts from a calculator that testapp::openCalculator() opened. If that returns
    // false, the test stops here.
    QVERIFY(testapp::openCalculator());
}

void tst_ControlWnd::cleanup()
{
    // Windows a test opened or left open are discarded, so no state carries into the next test.
    testapp::discardWindows();
}

void tst_ControlWnd::windowSettings()
{
    gui::ControlWnd *w = window();
    QCOMPARE(w->windowTitle(), QStringLiteral("Tempello"));
    // The 500 by 400 size belongs to the central widget. The menu bar adds to the window's height,
    // so for a menu bar 20 pixels high the window is 420 high.
    QCOMPARE(w->centralWidget()->size(), QSize(500, 400));
    // Equal minimum and maximum sizes keep the window from being resized, which matches the
    // missing maximize button.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(w->menuBar()->isVisible());
    QCOMPARE(w->size().height(), 400 + w->menuBar()->height());
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->centralWidget()->palette().color(QPalette::Window), QColor(Qt::white));
    // The help text starts hidden and disabled. It is shown only through HelpBtn, as the help
    // tests check.
    QVERIFY(!w->Purpose()->isVisible());
    QVERIFY(!w->Purpose()->isEnabled());
}

// kind must equal the exact class name. A fontSize of 0 turns off the font checks, which the
// canvases use. colour is read only for line edits and labels.
void tst_ControlWnd::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("colour");

    // This empty colour fills the rows of buttons and canvases, whose colour controls() never
    // reads.
    const QString none;
    // clang-format off
    QTest::newRow("Purpose") << "Purpose" << "QLabel" << QRect(35, 86, 430, 44) << 10 << false << "#800000";
    QTest::newRow("CalcBtn") << "CalcBtn" << "QPushButton" << QRect(21, 360, 80, 30) << 12 << false << none;
    QTest::newRow("ClearBtn") << "ClearBtn" << "QPushButton" << QRect(401, 360, 80, 30) << 12 << false << none;
    QTest::newRow("Title") << "Title" << "gui::Canvas" << QRect(20, 0, 461, 62) << 0 << false << none;
    QTest::newRow("DOTyFld") << "DOTyFld" << "gui::EntryField" << QRect(223, 191, 55, 22) << 14 << true << "#803f02";
    QTest::newRow("DOTmFld") << "DOTmFld" << "gui::EntryField" << QRect(315, 191, 40, 22) << 14 << true << "#803f02";
    QTest::newRow("DOTdFld") << "DOTdFld" << "gui::EntryField" << QRect(402, 191, 40, 22) << 14 << true << "#803f02";
    QTest::newRow("DOByFld") << "DOByFld" << "gui::EntryField" << QRect(223, 235, 55, 22) << 14 << true << "#803f02";
    QTest::newRow("DOBmFld") << "DOBmFld" << "gui::EntryField" << QRect(315, 235, 40, 22) << 14 << true << "#803f02";
    QTest::newRow("DOBdFld") << "DOBdFld" << "gui::EntryField" << QRect(402, 235, 40, 22) << 14 << true << "#803f02";
    QTest::newRow("AgeYFld") << "AgeYFld" << "gui::ResultField" << QRect(230, 278, 40, 22) << 14 << true << "#000000";
    QTest::newRow("AgeMfld") << "AgeMfld" << "gui::ResultField" << QRect(315, 278, 40, 22) << 14 << true << "#000000";
    QTest::newRow("AgeDFld") << "AgeDFld" << "gui::ResultField" << QRect(402, 278, 40, 22) << 14 << true << "#000000";
    QTest::newRow("HelpBtn") << "HelpBtn" << "QPushButton" << QRect(223, 363, 80, 24) << 18 << true << none;
    QTest::newRow("Canvas1") << "Canvas1" << "gui::Canvas" << QRect(35, 185, 186, 31) << 0 << false << none;
    QTest::newRow("Canvas2") << "Canvas2" << "gui::Canvas" << QRect(35, 230, 186, 31) << 0 << false << none;
    QTest::newRow("Canvas3") << "Canvas3" << "gui::Canvas" << QRect(158, 270, 66, 35) << 0 << false << none;
    QTest::newRow("Canvas4") << "Canvas4" << "gui::Canvas" << QRect(214, 156, 73, 35) << 0 << false << none;
    QTest::newRow("Canvas5") << "Canvas5" << "gui::Canvas" << QRect(299, 156, 90, 35) << 0 << false << none;
    QTest::newRow("Canvas6") << "Canvas6" << "gui::Canvas" << QRect(401, 156, 63, 35) << 0 << false << none;
    QTest::newRow("Label1") << "Label1" << "QLabel" << QRect(20, 56, 445, 20) << 10 << false << "#800002";
    // clang-format on
}

void tst_ControlWnd::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(int, fontSize);
    QFETCH(bool, bold);
    QFETCH(QString, colour);

    // findChild searches the central widget's whole subtree by object name, so a control nested
    // deeper would still be found.
    auto *control = window()->centralWidget()->findChild<QWidget *>(name);
    QVERIFY(control);
    // The exact class name is compared, so a control built as a subclass of the listed kind would
    // fail this row.
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    QCOMPARE(control->geometry(), geometry);
    if (fontSize) {
        QCOMPARE(control->font().pixelSize(), fontSize);
        QCOMPARE(control->font().bold(), bold);
        QVERIFY(!control->font().italic());
    }
    // Rows whose control is a QLineEdit take this branch, whether it is an entry field or a result
    // field.
    if (auto *field = qobject_cast<QLineEdit *>(control)) {
        QCOMPARE(field->palette().color(QPalette::Text).name(), colour);
        QCOMPARE(field->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(field->alignment(), Qt::AlignCenter);
        QVERIFY(field->hasFrame());
        QVERIFY(field->placeholderText().isEmpty());
        // Only the names starting with "Age", the three result fields, must be read-only. The date
        // fields must stay editable.
        QCOMPARE(field->isReadOnly(), name.startsWith(QLatin1String("Age")));
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        // The colour is required in both the Disabled and Active groups, because windowSettings
        // shows Purpose is disabled, and a disabled label draws with the Disabled colour.
        QCOMPARE(label->palette().color(QPalette::Disabled, QPalette::WindowText).name(), colour);
        QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText).name(), colour);
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    } else if (qobject_cast<gui::Canvas *>(control)) {
        // Canvases take no focus, which is also why tabOrder never lands on them.
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    }
    QVERIFY(control->toolTip().isEmpty());
}

void tst_ControlWnd::controlsInCreationOrder()
{
    QStringList names;
    // children() keeps the order in which children were added, so this list shows creation order.
    // Non-widget children are left out.
    for (QObject *child : window()->centralWidget()->children()) {
        if (child->isWidgetType())
            names << child->objectName();
    }
    QCOMPARE(names, QStringList({"Purpose", "CalcBtn", "ClearBtn", "Title",   "DOTyFld", "DOTmFld", "DOTdFld",
                                 "DOByFld", "DOBmFld", "DOBdFld",  "AgeYFld", "AgeMfld", "AgeDFld", "HelpBtn",
                                 "Canvas1", "Canvas2", "Canvas3",  "Canvas4", "Canvas5", "Canvas6", "Label1"}));
    // The accessors find the controls by name.
    QCOMPARE(window()->AgeMfld()->objectName(), QStringLiteral("AgeMfld"));
    // The accessors are checked by name, so each one must return the control whose object name
    // matches its own name.
    QCOMPARE(window()->Canvas6()->objectName(), QStringLiteral("Canvas6"));
}

void tst_ControlWnd::tabOrder()
{
    gui::ControlWnd *w = window();
    // Labels and canvases are absent because they take no focus. This list is the complete Tab
    // cycle.
    const QList<QWidget *> expected = {w->CalcBtn(), w->ClearBtn(), w->DOTyFld(), w->DOTmFld(),
                                       w->DOTdFld(), w->DOByFld(),  w->DOBmFld(), w->DOBdFld(),
                                       w->AgeYFld(), w->AgeMfld(),  w->AgeDFld(), w->HelpBtn()};
    w->CalcBtn()->setFocus();
    // expected[i % size] wraps around: with 12 entries, the 12th Tab must land on expected[0],
    // CalcBtn, again. Tab 1 lands on ClearBtn.
    for (int i = 1; i <= expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected[i % expected.size()]);
    }
    // Backtab from CalcBtn must wrap back to the last entry, HelpBtn.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), w->HelpBtn());
}

void tst_ControlWnd::accessibleNames()
{
    gui::ControlWnd *w = window();
    QCOMPARE(w->DOByFld()->accessibleName(), QStringLiteral("Date of birth, year"));
    QCOMPARE(w->DOTdFld()->accessibleName(), QStringLiteral("Date of testing, day"));
    QCOMPARE(w->AgeMfld()->accessibleName(), QStringLiteral("Age in months"));
    QCOMPARE(w->HelpBtn()->accessibleName(), QStringLiteral("Help"));
}

// A screen reader announces a window by its role; a picture, a field or the
// page inside a window that claimed that role would be announced as a window
// of its own.
void tst_ControlWnd::onlyWindowsAreAnnouncedAsWindows()
{
    gui::ControlWnd *calc = window();
    QWidget *tool = AgeDetailsWnd();
    // The tool window must be on screen before its accessible interface and children are queried.
    QVERIFY(QTest::qWaitForWindowExposed(tool));

    // The cast gives the initializer list a single element type, QWidget pointer.
    for (QWidget *top : {static_cast<QWidget *>(calc), tool}) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(top);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Window);
        int inside = 0;
        for (QWidget *child : top->findChildren<QWidget *>()) {
            // Nested top-level windows may rightly report the Window role, so they are skipped.
            if (child->isWindow())
                continue;
            QAccessibleInterface *childFace = QAccessible::queryAccessibleInterface(child);
            QVERIFY(childFace);
            QVERIFY2(childFace->role() != QAccessible::Window,
                     qPrintable(child->objectName() + QLatin1Char(' ') + child->metaObject()->className()));
            ++inside;
        }
        // Requiring more than ten children keeps the check from passing when a window has almost
        // nothing in it.
        QVERIFY(inside > 10);
    }
    // The tool window is deleted here, before cleanup runs.
    delete tool;
}

void tst_ControlWnd::resultShowsFocusWithoutRing()
{
    gui::ControlWnd *w = window();
    w->AgeYFld()->setFocus();
    QVERIFY(w->AgeYFld()->hasFocus());
    // The result field is grabbed with and without focus. Any focus frame would change pixels and
    // make the two images differ.
    const QImage focused = w->AgeYFld()->grab().toImage();
    w->CalcBtn()->setFocus();
    const QImage unfocused = w->AgeYFld()->grab().toImage();
    QCOMPARE(focused, unfocused);
}

void tst_ControlWnd::helpShowsAndStays()
{
    gui::ControlWnd *w = window();
    QTest::mouseClick(w->HelpBtn(), Qt::LeftButton);
    QVERIFY(w->Purpose()->isVisible());
    // A second click must not toggle the help away. Help only ever shows.
    QTest::mouseClick(w->HelpBtn(), Qt::LeftButton);
    QVERIFY(w->Purpose()->isVisible());
    QVERIFY(w->Purpose()->text().startsWith(QLatin1String("Following the rules of many standardized tests")));
}

void tst_ControlWnd::helpHides_data()
{
    // activity names the branch that helpHides takes. hides is whether the help text must be gone
    // afterwards.
    QTest::addColumn<QString>("activity");
    QTest::addColumn<bool>("hides");
    // clang-format off
    QTest::newRow("pointer enters the title") << "enter title" << true;
    QTest::newRow("pointer leaves the title") << "leave title" << false;
    QTest::newRow("key in a field") << "key" << true;
    QTest::newRow("click on the background") << "click background" << true;
    QTest::newRow("click on a canvas") << "click canvas" << true;
    QTest::newRow("pointer leaves the window") << "leave window" << true;
    QTest::newRow("Clear") << "clear" << true;
    QTest::newRow("Calculate") << "calculate" << false;
    // clang-format on
}

void tst_ControlWnd::helpHides()
{
    QFETCH(QString, activity);
    QFETCH(bool, hides);

    gui::ControlWnd *w = window();
    QTest::mouseClick(w->HelpBtn(), Qt::LeftButton);
    QVERIFY(w->Purpose()->isVisible());

    if (activity == QLatin1String("enter title")) {
        // The local, scene and global positions are all (5, 5). The event is sent straight to the
        // title, so no real pointer is needed.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(w->Title(), &enter);
    } else if (activity == QLatin1String("leave title")) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w->Title(), &leave);
    } else if (activity == QLatin1String("key")) {
        QTest::keyClick(w->DOByFld(), Qt::Key_1);
    } else if (activity == QLatin1String("click background")) {
        // x = 5 lies left of every control: the leftmost ones, Title and Label1, start at x = 20.
        // So this click lands on the bare background.
        QTest::mouseClick(w->centralWidget(), Qt::LeftButton, {}, QPoint(5, 150));
    } else if (activity == QLatin1String("click canvas")) {
        // (5, 5) lies inside Canvas4's 73 by 35 rectangle, so the canvas itself receives the
        // click.
        QTest::mouseClick(w->Canvas4(), Qt::LeftButton, {}, QPoint(5, 5));
    } else if (activity == QLatin1String("leave window")) {
        QEvent leave(QEvent::Leave);
        // Leave is sent to the window itself, not to a child, to model the pointer leaving the
        // window.
        QCoreApplication::sendEvent(w, &leave);
    } else if (activity == QLatin1String("clear")) {
        QTest::mouseClick(w->ClearBtn(), Qt::LeftButton);
    } else if (activity == QLatin1String("calculate")) {
        // A valid calculation shows no message and leaves the help alone.
        QTest::keyClicks(w->DOByFld(), QStringLiteral("2000"));
        QTest::keyClicks(w->DOBmFld(), QStringLiteral("1"));
        QTest::keyClicks(w->DOBdFld(), QStringLiteral("1"));
        // Typing the date hides the help, as the "key" row shows. It is shown again here so that
        // only Calculate can decide whether it stays.
        QTest::mouseClick(w->HelpBtn(), Qt::LeftButton);
        // click() emits the button's signals without any mouse event, so only the calculation acts
        // on the help.
        w->CalcBtn()->click();
        // Year 25 confirms that the calculation ran and succeeded rather than showing a message.
        QCOMPARE(w->AgeYFld()->text(), QStringLiteral("25"));
    }
    QCOMPARE(w->Purpose()->isVisible(), !hides);
}

void tst_ControlWnd::keyStillReachesItsField()
{
    gui::ControlWnd *w = window();
    QTest::mouseClick(w->HelpBtn(), Qt::LeftButton);
    w->DOBmFld()->setFocus();
    // The same key press that hides the help must still be typed into the field, so the text
    // becomes "7" and not "".
    QTest::keyClick(w->DOBmFld(), Qt::Key_7);
    QVERIFY(!w->Purpose()->isVisible());
    QCOMPARE(w->DOBmFld()->text(), QStringLiteral("7"));
}

void tst_ControlWnd::clickStillReachesItsButton()
{
    gui::ControlWnd *w = window();
    QTest::mouseClick(w->HelpBtn(), Qt::LeftButton);
    QSignalSpy cleared(w->ClearBtn(), &QPushButton::clicked);
    // The click that hides the help must also press the button, so the spy counts exactly one
    // click.
    QTest::mouseClick(w->ClearBtn(), Qt::LeftButton);
    QCOMPARE(cleared.count(), 1);
    QTest::mouseClick(w->HelpBtn(), Qt::LeftButton);
    // A click on a field after reopening the help must both hide the help and give the field
    // focus.
    QTest::mouseClick(w->DOBdFld(), Qt::LeftButton);
    QVERIFY(!w->Purpose()->isVisible());
    QVERIFY(w->DOBdFld()->hasFocus());
}

// The About window, shown over the calculator, goes once the calculator is the
// active window again.
void tst_ControlWnd::activatingHidesTheAboutWindow()
{
    gui::AboutWnd *about = AboutWnd();
    about->show();
    about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    // The hiding may follow the activation only after further events, so the check retries.
    QTRY_VERIFY(!about->isVisible());
    // The About window is hidden, not destroyed: existing() still returns the same object.
    QCOMPARE(gui::AboutWnd::existing(), about);
}

void tst_ControlWnd::menuTree_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("shortcuts");
    // Each list and the kinds string are parallel, one element or letter per entry. A caption of
    // "-" marks a separator.
    QTest::addColumn<QString>("kinds"); // P plain, Q quit, A application-menu entry

    // clang-format off
    QTest::newRow("top level") << QString()
                               << QStringList{"UntitledMenu3", "UntitledMenu2", "UntitledMenu0", "ToolsMenu",
                                              "UntitledMenu4"}
                               << QStringList{"", "File", "Edit", "Tools", ""} << QStringList{"", "", "", "", ""}
                               << "PPPPP";
    QTest::newRow("File") << "UntitledMenu2" << QStringList{"FilePrint", "FileQuit", "UntitledMenu7"}
                          << QStringList{"Print", "Quit", ""} << QStringList{"", "Ctrl+Q", ""} << "PQP";
    QTest::newRow("Edit") << "UntitledMenu0"
                          << QStringList{"EditUndo", "UntitledMenu1", "EditCut", "EditCopy", "EditPaste",
                                         "EditClear", "UntitledMenu6", "AboutTempello", "UntitledMenu5"}
                          << QStringList{"Undo", "-", "Cut", "Copy", "Paste", "", "", "About Tempello", ""}
                          << QStringList{"Ctrl+Z", "", "Ctrl+X", "Ctrl+C", "Ctrl+V", "", "", "", ""}
                          << "PPPPPPPAA";
    QTest::newRow("Tools") << "ToolsMenu" << QStringList{"ToolsCorrectedAge", "ToolsAgeDetails", "ToolsClassList"}
                           << QStringList{QString::fromUtf8("Corrected Age\u2026"), QString::fromUtf8("Age Details\u2026"),
                                          QString::fromUtf8("Class List\u2026")}
                           << QStringList{"Ctrl+G", "Ctrl+Shift+D", "Ctrl+Shift+L"} << "PPP";
    // UntitledMenu3 is a top-level entry whose item list must be empty.
    QTest::newRow("empty menus hold nothing") << "UntitledMenu3" << QStringList() << QStringList()
                                              << QStringList() << "";
    // clang-format on
}

void tst_ControlWnd::menuTree()
{
    QFETCH(QString, parent);
    QFETCH(QStringList, names);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, shortcuts);
    QFETCH(QString, kinds);

    // An empty parent selects the top-level entries. Any other value names the menu whose items
    // are listed.
    const QList<QAction *> entries = parent.isEmpty() ? Menu()->topLevelEntries() : Menu()->itemsOf(parent);
    QCOMPARE(entries.size(), names.size());
    for (int i = 0; i < entries.size(); ++i) {
        QAction *e = entries[i];
        QCOMPARE(e->objectName(), names[i]);
        QCOMPARE(e->text(), captions[i]);
        QCOMPARE(e->shortcut(), QKeySequence(shortcuts[i]));
        QVERIFY(e->isVisible());
        // Looking up an entry by name must return this same action, so no two entries share an
        // object name.
        QCOMPARE(Menu()->entry(names[i]), e);
        // The same letters as the kinds column: Q for Quit, A for application-menu entries, and P
        // otherwise.
        const char kind = gui::Menu::kindOf(e) == gui::Menu::Kind::Quit              ? 'Q'
                          : gui::Menu::kindOf(e) == gui::Menu::Kind::ApplicationMenu ? 'A'
                                                                                     : 'P';
        QCOMPARE(kind, kinds.at(i).toLatin1());
        QCOMPARE(e->isSeparator(), captions[i] == QLatin1String("-"));
    }
    // These checks do not depend on the row, so they run once for each row.
    QCOMPARE(AboutTempello(), Menu()->entry(QStringLiteral("AboutTempello")));
    // Quit enables itself automatically and is on. Print does not and stays off.
    QVERIFY(gui::Menu::enablesAutomatically(entry("FileQuit")));
    QVERIFY(!gui::Menu::enablesAutomatically(entry("FilePrint")));
    QVERIFY(!entry("FilePrint")->isEnabled());
    QVERIFY(entry("FileQuit")->isEnabled());
    // The menu roles let the platform move Quit and About into its own application menu.
    QCOMPARE(entry("FileQuit")->menuRole(), QAction::QuitRole);
    QCOMPARE(entry("AboutTempello")->menuRole(), QAction::AboutRole);
}

void tst_ControlWnd::menuDrawsNoBlankEntries()
{
    QMenuBar *bar = window()->menuBar();
    QStringList titles;
    for (QAction *top : bar->actions())
        titles << top->text();
    QCOMPARE(titles, QStringList({"File", "Edit", "Tools"}));
    for (QAction *top : bar->actions()) {
        // Each drawn item is either a separator with no text or a normal item with text. A blank
        // normal item and a captioned separator both fail.
        for (QAction *item : top->menu()->actions())
            QVERIFY2(item->isSeparator() != !item->text().isEmpty(), qPrintable(item->objectName()));
    }
    QCOMPARE(bar->actions().at(0)->menu()->actions().size(), 2); // Print, Quit
    // Edit's nine entries in menuTree_data come out as six here, so EditClear and the two untitled
    // entries are not drawn.
    QCOMPARE(bar->actions().at(1)->menu()->actions().size(), 6); // Undo - Cut Copy Paste About
    QCOMPARE(bar->actions().at(2)->menu()->actions().size(), 3); // Corrected Age, Age Details, Class List
}

void tst_ControlWnd::quitEndsTheEventLoop()
{
    // The zero-delay timer fires only once exec() is running, so Ctrl+Q reaches a live event loop.
    QTimer::singleShot(0, window(), [] { QTest::keyClick(window(), Qt::Key_Q, Qt::ControlModifier); });
    // If Ctrl+Q does not end the loop, this timer ends it after five seconds with 99, so the
    // compare fails instead of hanging.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

void tst_ControlWnd::editCommandsOnTheFocusedField()
{
    gui::ControlWnd *w = window();
    QLineEdit *year = w->DOByFld();
    year->setFocus();
    QTest::keyClicks(year, QStringLiteral("2010"));
    // Copy and Cut act on the selection, so the whole "2010" is selected first.
    year->selectAll();

    entry("EditCopy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2010"));
    entry("EditCut")->trigger();
    QVERIFY(year->text().isEmpty());

    w->DOBmFld()->setFocus();
    w->DOBmFld()->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    entry("EditPaste")->trigger();
    QCOMPARE(w->DOBmFld()->text(), QStringLiteral("12"));
    // Undo takes back the paste, leaving the field as empty as it was just before.
    entry("EditUndo")->trigger();
    QVERIFY(w->DOBmFld()->text().isEmpty());

    // The result fields can be copied from but not edited.
    w->AgeYFld()->setText(QStringLiteral("9"));
    w->AgeYFld()->setFocus();
    w->AgeYFld()->selectAll();
    // The enabling is refreshed explicitly after the focus and selection change, and only then are
    // the states read.
    Menu()->refreshEnabling();
    QVERIFY(entry("EditCopy")->isEnabled());
    // A read-only field offers Copy but neither Cut nor Paste.
    QVERIFY(!entry("EditCut")->isEnabled());
    QVERIFY(!entry("EditPaste")->isEnabled());
}

void tst_ControlWnd::editItemsFollowTheField()
{
    gui::ControlWnd *w = window();
    // With the clipboard cleared, Paste has nothing to offer in the first half of this test.
    QGuiApplication::clipboard()->clear();
    w->CalcBtn()->setFocus();
    Menu()->refreshEnabling();
    // With a button focused, no editing item applies, so all five must be off.
    for (const char *name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"})
        QVERIFY2(!entry(name)->isEnabled(), name);

    w->DOBdFld()->setFocus();
    QTest::keyClicks(w->DOBdFld(), QStringLiteral("15"));
    // Undo turns on from the typing alone, with no explicit refresh. Copy stays off while nothing
    // is selected.
    QVERIFY(entry("EditUndo")->isEnabled());
    QVERIFY(!entry("EditCopy")->isEnabled());
    QTest::keyClick(w->DOBdFld(), Qt::Key_A, Qt::ControlModifier);
    QVERIFY(entry("EditCopy")->isEnabled());
    QVERIFY(entry("EditCut")->isEnabled());
    // Paste follows the clipboard when the Edit menu shows.
    QMenu *menu = openEditMenuByMouse();
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(!entry("EditPaste")->isEnabled());
    // Refreshing again while the menu is open must still leave Paste off, because the clipboard is
    // empty.
    Menu()->refreshEnabling(); // as a key in the open menu does
    QVERIFY(!entry("EditPaste")->isEnabled());
    closeMenus();
    QGuiApplication::clipboard()->setText(QStringLiteral("3"));
    menu = openEditMenuByMouse();
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(entry("EditPaste")->isEnabled());
    closeMenus();
    // Closing the menu must give the focus back to the field before the next key is sent to it.
    QTRY_COMPARE(QApplication::focusWidget(), w->DOBdFld());
    // The field's own shortcut acts, once, with no clash with the menu.
    QTest::keyClick(w->DOBdFld(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w->DOBdFld()->text(), QStringLiteral("3"));
}

void tst_ControlWnd::editMenuByKeyboardAsByMouse_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("clipboard");
    // enabled uses editingItemsEnabled's letters, so "---P" means only Paste and "UCC-" means
    // Undo, Cut and Copy.
    QTest::addColumn<QString>("enabled"); // Undo, Cut, Copy, Paste

    // clang-format off
    QTest::newRow("typed, empty clipboard") << "2010" << false << "" << "U---";
    QTest::newRow("typed and selected") << "2010" << true << "" << "UCC-";
    QTest::newRow("typed, text on the clipboard") << "20" << false << "10" << "U--P";
    QTest::newRow("nothing typed, text on the clipboard") << "" << false << "7" << "---P";
    // clang-format on
}

// With the keyboard in the menu bar, the editing items still belong to the
// field the user was typing in, enabled as when the menu is opened by mouse.
void tst_ControlWnd::editMenuByKeyboardAsByMouse()
{
    QFETCH(QString, typed);
    QFETCH(bool, selected);
    QFETCH(QString, clipboard);
    QFETCH(QString, enabled);

    gui::ControlWnd *w = window();
    QLineEdit *year = w->DOByFld();
    year->setFocus();
    QTest::keyClicks(year, typed);
    if (selected)
        QTest::keyClick(year, Qt::Key_A, Qt::ControlModifier);
    // An empty clipboard column means the clipboard is cleared, not set to empty text.
    if (clipboard.isEmpty())
        QGuiApplication::clipboard()->clear();
    else
        QGuiApplication::clipboard()->setText(clipboard);

    // The mouse result is taken first, and the keyboard route must then give the same four states.
    QMenu *menu = openEditMenuByMouse();
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(editingItemsEnabled(), enabled);
    closeMenus();
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::focusWidget(), year);

    menu = openEditMenuByKeyboard();
    QVERIFY2(menu, "Alt did not take the keyboard into the menu bar");
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(editingItemsEnabled(), enabled);
    closeMenus();
    QTRY_COMPARE(QApplication::focusWidget(), year);
    // Alt, Right, Down and Escape must type nothing into the field, so its text is still exactly
    // what was typed.
    QCOMPARE(year->text(), typed);
}

// Alt, Right, Down, Return: the first item, Undo, takes back the typing.
void tst_ControlWnd::undoByKeyboardOnly()
{
    gui::ControlWnd *w = window();
    QLineEdit *year = w->DOByFld();
    year->setFocus();
    QTest::keyClicks(year, QStringLiteral("1987"));

    QMenu *menu = openEditMenuByKeyboard();
    QVERIFY2(menu, "Alt did not take the keyboard into the menu bar");
    QTRY_VERIFY(menu->isVisible());
    // Down opens Edit with its first item, Undo, already active, so Return triggers it.
    QCOMPARE(menu->activeAction(), entry("EditUndo"));
    // Return goes to the window handle, as the other keyboard keys do.
    QTest::keyClick(w->windowHandle(), Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(year->text(), QString());
    QTRY_COMPARE(QApplication::focusWidget(), year);
    // Only Undo ran: the About window exists but Return did not show it.
    QVERIFY(!gui::AboutWnd::existing()->isVisible());
}

// Typing, moving the focus and selecting never read the clipboard's text:
// only showing the Edit menu asks it, and only which formats it offers.
void tst_ControlWnd::typingLeavesTheClipboardAlone()
{
    gui::ControlWnd *w = window();
    // setMimeData hands the object to the clipboard, which owns it from then on. The test keeps
    // the pointer only to read its counter and change its text.
    auto *offered = new SlowClipboardText;
    offered->setText(QStringLiteral("1987"));
    QGuiApplication::clipboard()->setMimeData(offered);
    // Set to zero so that only reads after this point count.
    offered->reads = 0;

    w->DOByFld()->setFocus();
    QTest::keyClicks(w->DOByFld(), QStringLiteral("2010"));
    QTest::keyClick(w->DOByFld(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w->DOByFld(), Qt::Key_Tab);
    QTest::keyClicks(w->DOBmFld(), QStringLiteral("12"));
    // Typing, selecting with Ctrl+A and tabbing to the next field must not have read the text
    // once.
    QCOMPARE(offered->reads, 0);

    QMenu *menu = openEditMenuByMouse();
    QTRY_VERIFY(menu->isVisible());
    // Paste is enabled while the count stays at zero, so the enabling comes from the offered
    // formats, not from reading the text.
    QVERIFY(entry("EditPaste")->isEnabled());
    QCOMPARE(offered->reads, 0);
    closeMenus();

    // The field's own Ctrl+V reads it, as it must.
    QTest::keyClick(w->DOBdFld(), Qt::Key_Tab);
    w->DOBdFld()->setFocus();
    w->DOBdFld()->clear();
    // The new text goes into the object the clipboard already owns, so the counter keeps counting.
    offered->setText(QStringLiteral("3"));
    QTest::keyClick(w->DOBdFld(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w->DOBdFld()->text(), QStringLiteral("3"));
    // Pasting needs the text, so at least one read must have happened.
    QVERIFY(offered->reads > 0);
}

void tst_ControlWnd::aboutItemFollowsTheActiveWindow()
{
    QVERIFY(window()->isActiveWindow());
    // With the calculator active, About is offered.
    Menu()->refreshEnabling();
    QVERIFY(AboutTempello()->isEnabled());

    gui::AboutWnd *about = AboutWnd();
    about->show();
    about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    Menu()->refreshEnabling();
    // With the About window itself active, the About item turns off.
    QVERIFY(!AboutTempello()->isEnabled());
}

void tst_ControlWnd::aboutFromTheMenu()
{
    gui::ControlWnd *w = window();
    QTest::keyClicks(w->DOByFld(), QStringLiteral("2001"));
    gui::AboutWnd *about = gui::AboutWnd::existing();
    QVERIFY(!about->isVisible());

    // Three rounds check that About can be opened and closed again and again. Each round starts
    // with the calculator active and the enabling refreshed, as aboutItemFollowsTheActiveWindow
    // requires.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(QTest::qWaitForWindowActive(w));
        Menu()->refreshEnabling();
        AboutTempello()->trigger();
        QTRY_VERIFY(about->isVisible());
        QCOMPARE(gui::AboutWnd::existing(), about);
        // A click inside the About window at (50, 50) must hide it.
        QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(50, 50));
        QTRY_VERIFY(!about->isVisible());
        QCOMPARE(gui::ControlWnd::existing(), w);
    }
    // The calculator keeps the typed year through all three rounds.
    QCOMPARE(w->DOByFld()->text(), QStringLiteral("2001"));
    int aboutWindows = 0;
    // Counting the top-level About windows shows that repeated triggering reuses one window and
    // never builds another.
    for (QWidget *top : QApplication::topLevelWidgets())
        aboutWindows += qobject_cast<gui::AboutWnd *>(top) != nullptr;
    QCOMPARE(aboutWindows, 1);
}

TEMPELLO_TEST_MAIN(tst_ControlWnd)
#include "tst_controlwnd.moc"
