// A long randomized session over both windows: thousands of real key presses,
// typed and pasted texts, clicks, context menus and menu commands, from a fixed
// seed (TEMPELLO_RANDOM_SEED and TEMPELLO_RANDOM_STEPS override it). After each
// step: no message box or popup is left open, there is at most one window of
// each kind, the entry fields hold only digits within their limits, and the
// result fields hold exactly what the last Calculate or Clear left there, as
// worked out here from the fields' texts when the button was pressed: the
// checks and their messages written out, the age counted on the calendar as
// whole months elapsed and the days left over. At the end, closing the
// calculator window ends the program with status 0.

#include "app/windowhub.h"
#include "menu/menu.h"
#include "support/modalcloser.h"
#include "support/testapp.h"
#include "support/typing.h"
#include "windows/about/aboutwnd.h"
#include "windows/canvas.h"
#include "windows/main/controlwnd.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <array>
#include <utility>

namespace {

constexpr quint32 kDefaultSeed = 20250307;
constexpr int kDefaultSteps = 4000;

int fromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Everything a person might press in these windows, except Ctrl+Q, which
// quits. Digits come several times so that fields fill up now and then.
const std::array kKeys = {
    Key{Qt::Key_0, {}},
    Key{Qt::Key_1, {}},
    Key{Qt::Key_2, {}},
    Key{Qt::Key_3, {}},
    Key{Qt::Key_4, {}},
    Key{Qt::Key_5, {}},
    Key{Qt::Key_6, {}},
    Key{Qt::Key_7, {}},
    Key{Qt::Key_8, {}},
    Key{Qt::Key_9, {}},
    Key{Qt::Key_1, {}},
    Key{Qt::Key_2, {}},
    Key{Qt::Key_0, {}},
    Key{Qt::Key_9, {}},
    Key{Qt::Key_A, {}},
    Key{Qt::Key_E, {}},
    Key{Qt::Key_Period, {}},
    Key{Qt::Key_Minus, {}},
    Key{Qt::Key_Plus, {}},
    Key{Qt::Key_Space, {}},
    Key{Qt::Key_Slash, {}},
    Key{Qt::Key_Backspace, {}},
    Key{Qt::Key_Delete, {}},
    Key{Qt::Key_Left, {}},
    Key{Qt::Key_Right, {}},
    Key{Qt::Key_Home, {}},
    Key{Qt::Key_End, {}},
    Key{Qt::Key_Up, {}},
    Key{Qt::Key_Down, {}},
    Key{Qt::Key_Insert, {}},
    Key{Qt::Key_Tab, {}},
    Key{Qt::Key_Tab, {}},
    Key{Qt::Key_Backtab, Qt::ShiftModifier},
    Key{Qt::Key_Return, {}},
    Key{Qt::Key_Return, {}},
    Key{Qt::Key_Enter, Qt::KeypadModifier},
    Key{Qt::Key_Escape, {}},
    Key{Qt::Key_F1, {}},
    Key{Qt::Key_A, Qt::ControlModifier},
    Key{Qt::Key_C, Qt::ControlModifier},
    Key{Qt::Key_X, Qt::ControlModifier},
    Key{Qt::Key_V, Qt::ControlModifier},
    Key{Qt::Key_Z, Qt::ControlModifier},
    Key{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    Key{Qt::Key_Y, Qt::ControlModifier},
    Key{Qt::Key_Left, Qt::ShiftModifier},
    Key{Qt::Key_Right, Qt::ShiftModifier},
    Key{Qt::Key_Home, Qt::ShiftModifier},
    Key{Qt::Key_End, Qt::ShiftModifier},
    Key{Qt::Key_Backspace, Qt::ControlModifier},
    Key{Qt::Key_Space, Qt::ControlModifier},
};

const QStringList kEditCommands = {
    QStringLiteral("EditUndo"),  QStringLiteral("EditCut"),   QStringLiteral("EditCopy"),
    QStringLiteral("EditPaste"), QStringLiteral("EditClear"), QStringLiteral("AboutTempello"),
};

QString keyName(const Key &key)
{
    return QKeySequence(key.key | key.modifiers).toString();
}

// Texts a clipboard might hold: dates in other shapes, signs, blanks,
// letters, other scripts' digits, and runs of digits of any length.
QString clipboardText(QRandomGenerator &random)
{
    static const QStringList samples = {
        QStringLiteral(""),           QStringLiteral("7"),
        QStringLiteral("12"),         QStringLiteral("2010"),
        QStringLiteral("1900"),       QStringLiteral("2025"),
        QStringLiteral("29"),         QStringLiteral("31"),
        QStringLiteral(" 7"),         QStringLiteral("7 "),
        QStringLiteral("-3"),         QStringLiteral("+5"),
        QStringLiteral("1.5"),        QStringLiteral("1e3"),
        QStringLiteral("12a"),        QStringLiteral("a12"),
        QStringLiteral("2010/05/15"), QStringLiteral("0x1F"),
        QStringLiteral("inf"),        QStringLiteral("nan"),
        QStringLiteral("12\n"),       QStringLiteral("\t3"),
        QString::fromUtf8("１２"),    QString::fromUtf8("١٢"),
        QString::fromUtf8("²"),       QStringLiteral("00"),
        QStringLiteral("0"),          QString(1000, QLatin1Char('9')),
    };
    if (random.bounded(3) == 0) {
        QString digits;
        const int length = random.bounded(9);
        for (int i = 0; i < length; ++i)
            digits += QChar(u'0' + random.bounded(10));
        return digits;
    }
    return samples.at(random.bounded(samples.size()));
}

QString typedText(QRandomGenerator &random)
{
    static const QString alphabet = QStringLiteral("0123456789012345678901234567890123456789 ab.-+/e");
    QString text;
    const int length = 1 + random.bounded(6);
    for (int i = 0; i < length; ++i)
        text += alphabet.at(random.bounded(alphabet.size()));
    return text;
}

QPoint pointIn(QRandomGenerator &random, const QWidget *widget)
{
    return QPoint(random.bounded(qMax(1, widget->width())), random.bounded(qMax(1, widget->height())));
}

} // namespace

class tst_RandomRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomSession();
    void programEndsWithStatusZero();

private:
    enum class Action { Key, Text, DateEntry, Paste, Click, DoubleClick, ContextMenu, MenuCommand, Hover, Wait };

    Action chooseAction();
    QString perform(Action action);
    QString pressKey();
    QString typeText();
    QString enterDate();
    QString paste();
    QString click(bool twice);
    QString useContextMenu();
    QString runMenuCommand();
    QString hover();
    QString wait();
    QString checkInvariants() const;

    QWidget *keyboardTarget() const;
    QList<QWidget *> visibleWindows() const;
    QWidget *clickTarget();
    static void bringToFront(QWidget *window);
    void watchMainWindow();
    void onCalculate();
    void onClear();

    static QStringList resultTexts(const gui::ControlWnd *window);
    static QString fieldsSnapshot();

    QRandomGenerator m_random;
    quint32 m_seed = kDefaultSeed;
    int m_step = 0;
    QString m_where;
    QStringList m_recentSteps;
    ModalCloser m_boxes;
    QPointer<gui::ControlWnd> m_watched;
    bool m_sawMainWindow = false;
    QStringList m_expectedResults = {QString(), QString(), QString()};
    QStringList m_problems;
    int m_calculations = 0;
    int m_refusals = 0;
    int m_clears = 0;
};

void tst_RandomRun::initTestCase()
{
    m_seed = quint32(fromEnvironment("TEMPELLO_RANDOM_SEED", int(kDefaultSeed)));
    m_random.seed(m_seed);
    m_boxes.closeEvery();
    qInfo("Random session with seed %u (set TEMPELLO_RANDOM_SEED to repeat another)", m_seed);

    // The splash hands over on its own somewhere in the first steps, or not
    // at all before a key or click does.
    gui::AboutWnd::setSplashIntervalForTesting(50 + m_random.bounded(3000));
    AboutWnd(); // the default window, as start-up opens it
    QVERIFY(QTest::qWaitForWindowExposed(gui::AboutWnd::existing()));
}

void tst_RandomRun::randomSession()
{
    const int steps = fromEnvironment("TEMPELLO_RANDOM_STEPS", kDefaultSteps);
    for (m_step = 1; m_step <= steps; ++m_step) {
        const QString what = perform(chooseAction());
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        watchMainWindow();

        m_where = QStringLiteral("seed %1, step %2 (%3)").arg(m_seed).arg(m_step).arg(what);
        m_recentSteps << QStringLiteral("  step %1: %2 -> %3").arg(m_step).arg(what, fieldsSnapshot());
        if (m_recentSteps.size() > 12)
            m_recentSteps.removeFirst();
        const QString broken = checkInvariants();
        if (!broken.isEmpty())
            qWarning("Steps before the failure:\n%s", qPrintable(m_recentSteps.join(QLatin1Char('\n'))));
        QVERIFY2(broken.isEmpty(), qPrintable(m_where + QStringLiteral(": ") + broken));
    }
    qInfo("%d steps: %d calculations, %d refused, %d clears", steps, m_calculations, m_refusals, m_clears);
    // A session that never reached the calculator, or never got a result or a
    // refusal, would prove little.
    QVERIFY2(m_calculations - m_refusals > 0 && m_refusals > 0 && m_clears > 0,
             qPrintable(QStringLiteral("seed %1: too tame a session").arg(m_seed)));
}

void tst_RandomRun::programEndsWithStatusZero()
{
    QPointer<gui::ControlWnd> main = ::ControlWnd();
    QTimer::singleShot(0, main, [main] { main->close(); });
    // A watchdog, should the close not end the loop.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

tst_RandomRun::Action tst_RandomRun::chooseAction()
{
    const int roll = m_random.bounded(100);
    if (roll < 38)
        return Action::Key;
    if (roll < 46)
        return Action::Text;
    if (roll < 53)
        return Action::DateEntry;
    if (roll < 63)
        return Action::Paste;
    if (roll < 82)
        return Action::Click;
    if (roll < 85)
        return Action::DoubleClick;
    if (roll < 88)
        return Action::ContextMenu;
    if (roll < 95)
        return Action::MenuCommand;
    if (roll < 98)
        return Action::Hover;
    return Action::Wait;
}

QString tst_RandomRun::perform(Action action)
{
    switch (action) {
    case Action::Key: return pressKey();
    case Action::Text: return typeText();
    case Action::DateEntry: return enterDate();
    case Action::Paste: return paste();
    case Action::Click: return click(false);
    case Action::DoubleClick: return click(true);
    case Action::ContextMenu: return useContextMenu();
    case Action::MenuCommand: return runMenuCommand();
    case Action::Hover: return hover();
    case Action::Wait: return wait();
    }
    return QString();
}

// Keys go where the keyboard is: the focused control, else the active window.
QWidget *tst_RandomRun::keyboardTarget() const
{
    if (QWidget *focused = QApplication::focusWidget())
        return focused;
    return QApplication::activeWindow();
}

QString tst_RandomRun::pressKey()
{
    const Key key = kKeys.at(m_random.bounded(int(kKeys.size())));
    QWidget *target = keyboardTarget();
    if (!target)
        return click(false);
    const QString what = QStringLiteral("key %1 to %2").arg(keyName(key), target->objectName());
    QTest::keyClick(target, key.key, key.modifiers);
    return what;
}

QString tst_RandomRun::typeText()
{
    QWidget *target = keyboardTarget();
    if (!target)
        return click(false);
    if (m_random.bounded(8) == 0) {
        // A character from another script, as an input method would send it.
        static const QStringList others = {QString::fromUtf8("٣"), QString::fromUtf8("５"), QString::fromUtf8("é")};
        const QString text = others.at(m_random.bounded(others.size()));
        const QString what = QStringLiteral("character %1 to %2").arg(text, target->objectName());
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text, Qt::NoModifier);
        return what;
    }
    const QString text = typedText(m_random);
    const QString what = QStringLiteral("typed \"%1\" to %2").arg(text, target->objectName());
    QTest::keyClicks(target, text);
    return what;
}

// A person filling in a date: click the year field, type the year, Tab to the
// month and the day (Tab selects what a field holds, so typing replaces it),
// and often press Enter. Mostly the date of birth, mostly a real date, now and
// then one just out of range.
QString tst_RandomRun::enterDate()
{
    gui::ControlWnd *main = gui::ControlWnd::existing();
    if (!main || !main->isVisible())
        return click(false);
    const bool birth = m_random.bounded(4) != 0;
    QLineEdit *yearField = birth ? main->DOByFld() : main->DOTyFld();
    const int year = birth ? m_random.bounded(1895, 2027) : m_random.bounded(1895, 2131);
    const int month = m_random.bounded(10) == 0 ? m_random.bounded(0, 14) : m_random.bounded(1, 13);
    const int day = m_random.bounded(10) == 0 ? m_random.bounded(0, 33) : m_random.bounded(1, 32);

    bringToFront(main);
    QTest::mouseClick(yearField, Qt::LeftButton, {}, pointIn(m_random, yearField));
    typing::type(yearField, QString::number(year));
    for (const int part : {month, day}) {
        QTest::keyClick(main->focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(main->focusWidget(), QString::number(part));
    }
    QString what = QStringLiteral("entered %1/%2/%3 as the date of %4")
                       .arg(year)
                       .arg(month)
                       .arg(day)
                       .arg(birth ? QStringLiteral("birth") : QStringLiteral("testing"));
    if (m_random.bounded(2) == 0) {
        QTest::keyClick(main->focusWidget(), Qt::Key_Return);
        what += QStringLiteral(", Enter");
    }
    return what;
}

QString tst_RandomRun::paste()
{
    const QString text = clipboardText(m_random);
    QGuiApplication::clipboard()->setText(text);
    const QString shown = text.size() > 20 ? text.left(20) + QStringLiteral("...") : text;
    if (m_random.bounded(3) == 0) {
        Menu()->entry(QStringLiteral("EditPaste"))->trigger();
        return QStringLiteral("Edit > Paste of \"%1\"").arg(shown);
    }
    QWidget *target = keyboardTarget();
    if (!target)
        return click(false);
    const QString what = QStringLiteral("Ctrl+V of \"%1\" to %2").arg(shown, target->objectName());
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    return what;
}

QList<QWidget *> tst_RandomRun::visibleWindows() const
{
    QList<QWidget *> windows;
    for (QWidget *window :
         {static_cast<QWidget *>(gui::ControlWnd::existing()), static_cast<QWidget *>(gui::AboutWnd::existing())}) {
        if (window && window->isVisible())
            windows << window;
    }
    return windows;
}

// A visible control of a visible window, or the window's own background.
QWidget *tst_RandomRun::clickTarget()
{
    const QList<QWidget *> windows = visibleWindows();
    if (windows.isEmpty())
        return nullptr;
    QWidget *window = windows.at(m_random.bounded(windows.size()));
    QList<QWidget *> targets = {window};
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (child->isVisible() && !child->inherits("QMenuBar"))
            targets << child;
    }
    // Buttons and fields are what a person mostly clicks.
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (child->isVisible() && (child->inherits("QLineEdit") || child->inherits("QPushButton")))
            targets << child << child;
    }
    return targets.at(m_random.bounded(targets.size()));
}

// A click on a window in the background first brings it to the front and
// makes it active, as the window manager does.
void tst_RandomRun::bringToFront(QWidget *window)
{
    if (window->isActiveWindow())
        return;
    window->activateWindow();
    QCoreApplication::processEvents();
}

QString tst_RandomRun::click(bool twice)
{
    QWidget *target = clickTarget();
    if (!target)
        return QStringLiteral("no window to click");
    const QPoint at = pointIn(m_random, target);
    const QString what = QStringLiteral("%1 on %2 at %3,%4")
                             .arg(twice ? QStringLiteral("double click") : QStringLiteral("click"),
                                  target->objectName())
                             .arg(at.x())
                             .arg(at.y());
    bringToFront(target->window());
    if (twice)
        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
    return what;
}

// A right click on a field opens its own edit menu; a person then picks one of
// its entries or closes it with Escape.
QString tst_RandomRun::useContextMenu()
{
    gui::ControlWnd *main = gui::ControlWnd::existing();
    if (!main || !main->isVisible())
        return click(false);
    const QList<QLineEdit *> fields = main->findChildren<QLineEdit *>();
    QLineEdit *field = fields.at(m_random.bounded(fields.size()));
    bringToFront(main);
    QTest::mouseClick(field, Qt::RightButton, {}, pointIn(m_random, field));
    QCoreApplication::processEvents();

    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return QStringLiteral("right click on %1 (no menu)").arg(field->objectName());
    QList<QAction *> choices;
    for (QAction *action : menu->actions()) {
        if (action->isEnabled() && !action->isSeparator())
            choices << action;
    }
    if (choices.isEmpty() || m_random.bounded(4) == 0) {
        QTest::keyClick(menu, Qt::Key_Escape);
        return QStringLiteral("right click on %1, Escape").arg(field->objectName());
    }
    QAction *chosen = choices.at(m_random.bounded(choices.size()));
    const QString what = QStringLiteral("right click on %1, %2").arg(field->objectName(), chosen->text());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    return what;
}

QString tst_RandomRun::runMenuCommand()
{
    const QString name = kEditCommands.at(m_random.bounded(kEditCommands.size()));
    QAction *entry = Menu()->entry(name);
    // A disabled entry cannot be chosen; trigger() then does nothing, as the
    // menu would.
    const QString what = QStringLiteral("menu %1 (%2)").arg(name, entry->isEnabled() ? "enabled" : "disabled");
    entry->trigger();
    return what;
}

QString tst_RandomRun::hover()
{
    QWidget *target = clickTarget();
    if (!target)
        return QStringLiteral("no window to hover");
    const QPoint at = pointIn(m_random, target);
    QTest::mouseMove(target, at);
    return QStringLiteral("pointer over %1").arg(target->objectName());
}

QString tst_RandomRun::wait()
{
    const int milliseconds = 1 + m_random.bounded(60);
    QTest::qWait(milliseconds);
    return QStringLiteral("wait %1 ms").arg(milliseconds);
}

void tst_RandomRun::watchMainWindow()
{
    gui::ControlWnd *main = gui::ControlWnd::existing();
    if (!main || main == m_watched)
        return;
    if (m_sawMainWindow)
        m_problems << QStringLiteral("the calculator window was replaced");
    m_sawMainWindow = true;
    m_watched = main;
    // Connected after the window's own handlers, so these run once the
    // command has done its work.
    connect(main->CalcBtn(), &QPushButton::clicked, this, &tst_RandomRun::onCalculate);
    connect(main->ClearBtn(), &QPushButton::clicked, this, &tst_RandomRun::onClear);
}

// The fields as "test y/m/d, birth y/m/d, age y/m/d", for the failure report.
QString tst_RandomRun::fieldsSnapshot()
{
    const gui::ControlWnd *main = gui::ControlWnd::existing();
    if (!main)
        return QStringLiteral("splash only");
    const auto date = [](QLineEdit *y, QLineEdit *m, QLineEdit *d) {
        return QStringLiteral("\"%1\"/\"%2\"/\"%3\"").arg(y->text(), m->text(), d->text());
    };
    const QWidget *focused = QApplication::focusWidget();
    return QStringLiteral("test %1, birth %2, age %3, focus %4")
        .arg(date(main->DOTyFld(), main->DOTmFld(), main->DOTdFld()),
             date(main->DOByFld(), main->DOBmFld(), main->DOBdFld()),
             date(main->AgeYFld(), main->AgeMfld(), main->AgeDFld()),
             focused ? focused->objectName() : QStringLiteral("none"));
}

QStringList tst_RandomRun::resultTexts(const gui::ControlWnd *window)
{
    return {window->AgeYFld()->text(), window->AgeMfld()->text(), window->AgeDFld()->text()};
}

namespace {

// What Calculate must do with the six entries as they stand.
struct Expected
{
    QString message; // empty: the age below
    int field = 0;   // the field that takes the focus: 0 to 5 for DOBy, DOBm, DOBd, DOTy, DOTm, DOTd
    QStringList age;
};

// Days in a month of the Gregorian calendar, which repeats every 400 years:
// year 0 (an empty field) is counted as 2000, which QDate has and which is
// also a leap year.
int daysIn(int year, int month)
{
    return QDate(year == 0 ? 2000 : year, month, 1).daysInMonth();
}

// Worked out on the calendar, apart from the program's own rule: the first
// check that fails, in the order birth year, month, day, then test month,
// day, and the order of the two dates; otherwise the whole months elapsed
// (one fewer while the day of the month has not come round, when 30 days are
// borrowed) and the days left over. Entries hold digits only; empty reads 0.
Expected expectedCalculation(const std::array<QString, 6> &entries)
{
    std::array<int, 6> n = {};
    for (std::size_t i = 0; i < n.size(); ++i)
        n[i] = entries[i].isEmpty() ? 0 : entries[i].toInt();
    const auto [birthYear, birthMonth, birthDay, testYear, testMonth, testDay] = n;

    if (birthYear < 1900 || birthYear > 2025)
        return {QStringLiteral("DOB year must range from 1900 to 2025"), 0, {}};
    if (birthMonth < 1 || birthMonth > 12)
        return {QStringLiteral("DOB month must range from 1 to 12"), 1, {}};
    if (birthDay < 1 || birthDay > daysIn(birthYear, birthMonth))
        return {QStringLiteral("DOB day must range from 1 to %1").arg(daysIn(birthYear, birthMonth)), 2, {}};
    if (testMonth < 1 || testMonth > 12)
        return {QStringLiteral("Test month must range from 1 to 12"), 4, {}};
    if (testDay < 1 || testDay > daysIn(testYear, testMonth))
        return {QStringLiteral("Test day must range from 1 to %1").arg(daysIn(testYear, testMonth)), 5, {}};
    const QDate birth(birthYear, birthMonth, birthDay);
    const QDate test(testYear, testMonth, testDay);
    if (testYear == 0 || test < birth)
        return {QStringLiteral("Date of Test must be later than Date of Birth"), 3, {}};

    const bool borrow = test.day() < birth.day();
    const int months = (test.year() * 12 + test.month()) - (birth.year() * 12 + birth.month()) - (borrow ? 1 : 0);
    const int days = test.day() - birth.day() + (borrow ? 30 : 0);
    return {QString(), 0, {QString::number(months / 12), QString::number(months % 12), QString::number(days)}};
}

} // namespace

// Works out what this Calculate had to do from the fields as they stand (the
// command changes none of the six) and holds the window to it.
void tst_RandomRun::onCalculate()
{
    ++m_calculations;
    const gui::ControlWnd *main = m_watched;
    const std::array<QLineEdit *, 6> fields = {main->DOByFld(), main->DOBmFld(), main->DOBdFld(),
                                               main->DOTyFld(), main->DOTmFld(), main->DOTdFld()};
    std::array<QString, 6> entries;
    for (std::size_t i = 0; i < fields.size(); ++i)
        entries[i] = fields[i]->text();
    const Expected expected = expectedCalculation(entries);
    const QStringList messages = m_boxes.take();

    if (!expected.message.isEmpty()) {
        ++m_refusals;
        if (messages != QStringList{expected.message})
            m_problems
                << QStringLiteral("Calculate showed [%1], expected \"%2\"").arg(messages.join("; "), expected.message);
        if (main->focusWidget() != fields.at(std::size_t(expected.field)))
            m_problems << QStringLiteral("after \"%1\" the focus is on %2")
                              .arg(expected.message,
                                   main->focusWidget() ? main->focusWidget()->objectName() : "nothing");
        return; // the results stay as they were; checkInvariants compares them
    }
    if (!messages.isEmpty())
        m_problems << QStringLiteral("a successful Calculate showed [%1]").arg(messages.join("; "));
    m_expectedResults = expected.age;
}

void tst_RandomRun::onClear()
{
    ++m_clears;
    m_expectedResults = {QString(), QString(), QString()};
    const QDate today = testapp::fixedToday();
    const QStringList dateOfTesting = {m_watched->DOTyFld()->text(), m_watched->DOTmFld()->text(),
                                       m_watched->DOTdFld()->text()};
    const QStringList expected = {QString::number(today.year()), QString::number(today.month()),
                                  QString::number(today.day())};
    if (dateOfTesting != expected)
        m_problems << QStringLiteral("Clear left the date of testing at %1").arg(dateOfTesting.join('/'));
}

QString tst_RandomRun::checkInvariants() const
{
    if (!m_problems.isEmpty())
        return m_problems.join(QStringLiteral("; "));
    if (m_boxes.stuck)
        return QStringLiteral("a message box stayed open");
    if (!m_boxes.texts.isEmpty())
        return QStringLiteral("message box outside Calculate: ") + m_boxes.texts.join(QStringLiteral("; "));
    if (QWidget *modal = QApplication::activeModalWidget())
        return QStringLiteral("modal window left open: ") + modal->metaObject()->className();
    if (QWidget *popup = QApplication::activePopupWidget())
        return QStringLiteral("popup left open: ") + popup->metaObject()->className();

    int mainWindows = 0;
    int aboutWindows = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        mainWindows += qobject_cast<gui::ControlWnd *>(window) != nullptr;
        aboutWindows += qobject_cast<gui::AboutWnd *>(window) != nullptr;
        if (window->isVisible() && window->inherits("QMessageBox"))
            return QStringLiteral("a message box is visible");
    }
    if (mainWindows > 1 || aboutWindows > 1)
        return QStringLiteral("%1 calculator and %2 About windows").arg(mainWindows).arg(aboutWindows);
    if (!gui::AboutWnd::existing())
        return QStringLiteral("the About window is gone");

    const gui::ControlWnd *main = gui::ControlWnd::existing();
    if (!main)
        return QString();
    const std::array<std::pair<QLineEdit *, int>, 6> entries = {{{main->DOTyFld(), 4},
                                                                 {main->DOTmFld(), 2},
                                                                 {main->DOTdFld(), 2},
                                                                 {main->DOByFld(), 4},
                                                                 {main->DOBmFld(), 2},
                                                                 {main->DOBdFld(), 2}}};
    for (const auto &[field, digits] : entries) {
        const QRegularExpression allowed(QStringLiteral("^[0-9]{0,%1}$").arg(digits));
        if (!allowed.match(field->text()).hasMatch())
            return QStringLiteral("%1 holds \"%2\"").arg(field->objectName(), field->text());
    }
    const QStringList results = resultTexts(main);
    if (results != m_expectedResults)
        return QStringLiteral("results %1, expected %2")
            .arg(results.join(QLatin1Char('/')), m_expectedResults.join(QLatin1Char('/')));
    return QString();
}

TEMPELLO_TEST_MAIN(tst_RandomRun)
#include "tst_randomrun.moc"
