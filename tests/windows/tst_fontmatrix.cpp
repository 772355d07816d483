// The tool windows and the refusal boxes in whatever fonts the test is given
// (CTest runs it once per font set, each through a fontconfig file of its
// own; under Wine with Wine's fonts), at the toolkit's default size and at
// the larger size a tester with low vision sets: every text whole, no scroll
// bar where the screen has room, every window inside the work area of a
// small laptop screen with its buttons in view, and a tool window beside
// the calculator, not over it.

#include "app/windowhub.h"
#include "support/fitcheck.h"
#include "support/modalcloser.h"
#include "support/testapp.h"
#include "support/typing.h"
#include "windows/about/aboutwnd.h"
#include "windows/agedetails/agedetailswnd.h"
#include "windows/correctedage/correctedagewnd.h"
#include "windows/main/controlwnd.h"
#include "windows/placement.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

using typing::type;
using typing::typeDate;

gui::ControlWnd *calculator()
{
    return gui::ControlWnd::existing();
}

// The most common school laptop screen, 1366 by 768, less a 48-pixel taskbar,
// and a window manager's frame with a title bar.
const QRect kLaptopWorkArea(0, 0, 1366, 720);
const QMargins kFrame(4, 30, 4, 4);
// A screen with room for anything.
const QRect kRoomyWorkArea(0, 0, 2560, 1600);

// Presses a key in a widget; a box that comes up meanwhile is looked at once
// it is drawn, and closed. Returns its text and what of it does not fit.
struct Box
{
    bool seen = false;
    QString text;
    QStringList faults;
};

class BoxCatcher : public QObject
{
public:
    Box box;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *shown = qobject_cast<QMessageBox *>(watched);
        if (shown && event->type() == QEvent::Show) {
            ModalCloser::markExpected(shown);
            QTimer::singleShot(0, shown, [this, shown] {
                box.seen = true;
                box.text = shown->text();
                shown->grab();
                box.faults = fitcheck::faults(shown);
                shown->accept();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

Box pressCatchingBox(QWidget *widget, Qt::Key key)
{
    BoxCatcher catcher;
    qApp->installEventFilter(&catcher);
    QTest::keyClick(widget, key);
    qApp->removeEventFilter(&catcher);
    return catcher.box;
}

// Lays the window out and paints it, as on screen.
void settle(QWidget *window)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    window->grab();
}

QString joined(const QStringList &faults)
{
    return faults.join(QStringLiteral("; "));
}

// The widest figures the windows show: a four-digit age, a five-digit total
// of months, a seven-digit count of days, and the longest notes together.
void fillWidest(gui::AgeDetailsWnd *)
{
    gui::ControlWnd *calc = calculator();
    calc->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(calc));
    typeDate(QStringLiteral("9999/11/30"), calc->DOTyFld(), calc->DOTmFld(), calc->DOTdFld());
    typeDate(QStringLiteral("1900/12/31"), calc->DOByFld(), calc->DOBmFld(), calc->DOBdFld());
    QTest::keyClick(calc->DOBdFld(), Qt::Key_Return);
    QCOMPARE(calc->AgeYFld()->text(), QStringLiteral("8098"));
}

void fillWidest(gui::CorrectedAgeWnd *w)
{
    typeDate(QStringLiteral("9999/12/31"), w->DOTyFld(), w->DOTmFld(), w->DOTdFld());
    typeDate(QStringLiteral("1900/1/1"), w->DOByFld(), w->DOBmFld(), w->DOBdFld());
    type(w->GAwFld(), QStringLiteral("37"));
    type(w->GAdFld(), QStringLiteral("4"));
    if (!w->RoundBox()->isChecked())
        QTest::keyClick(w->RoundBox(), Qt::Key_Space);
    QTest::keyClick(w->GAdFld(), Qt::Key_Return);
    QCOMPARE(w->AgeYFld()->text(), QStringLiteral("8099"));
    // Past 24 months, less than 3 weeks early, and rounded: three notes.
    QCOMPARE(w->Notes()->text().count(QLatin1Char('\n')), 2);
}

// Opens a tool window through the calculator's shortcut, as a user does.
template<typename Window>
Window *openTool()
{
    gui::ControlWnd *calc = calculator();
    calc->activateWindow();
    if (!QTest::qWaitForWindowActive(calc))
        return nullptr;
    if constexpr (std::is_same_v<Window, gui::AgeDetailsWnd>)
        QTest::keyClick(calc->focusWidget(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    else
        QTest::keyClick(calc->focusWidget(), Qt::Key_G, Qt::ControlModifier);
    Window *w = Window::existing();
    if (w && !QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

// The faults of a window whose page scrolls by design: its scroll area is
// meant to scroll, and the page to reach below it.
QStringList faultsBesidesScrolling(const QWidget *window)
{
    QStringList found = fitcheck::faults(window);
    found.removeIf([](const QString &fault) {
        return fault == QLatin1String("PageScroll scrolls") || fault.startsWith(QLatin1String("Page reaches out"));
    });
    // Down, not across: the scroll bar has room of its own.
    const auto *scroll = window->findChild<QScrollArea *>(QStringLiteral("PageScroll"));
    if (scroll->widget()->width() > scroll->viewport()->width() || scroll->horizontalScrollBar()->maximum() > 0)
        found << QStringLiteral("the page is cut at its right");
    return found;
}

} // namespace

class tst_FontMatrix : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void toolWindowsFit_data();
    void toolWindowsFit();
    void refusalsFit_data();
    void refusalsFit();

private:
    void addSizes();
    void setSize();

    QFont m_defaultFont;
};

void tst_FontMatrix::initTestCase()
{
    ModalCloser::failOnUnexpectedBoxes();
    m_defaultFont = QApplication::font();
    const QString sans = QFontInfo(m_defaultFont).family();
    const QString mono = QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
    qInfo("Fonts: %s and %s", qPrintable(sans), qPrintable(mono));
    // The font set this run stands for; without it, whatever the platform
    // gives (Wine's fonts under Wine).
    const QString expected = qEnvironmentVariable("TEMPELLO_EXPECTED_FONTS");
    if (!expected.isEmpty())
        QCOMPARE(sans + QLatin1Char('|') + mono, expected);
}

void tst_FontMatrix::init()
{
    QVERIFY(testapp::openCalculator());
}

void tst_FontMatrix::cleanup()
{
    delete gui::CorrectedAgeWnd::existing();
    delete gui::AgeDetailsWnd::existing();
    testapp::discardWindows();
    QApplication::setFont(m_defaultFont);
}

void tst_FontMatrix::addSizes()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("window");
    for (const double points : {0.0, 14.0}) {
        const QString size = points > 0 ? QStringLiteral("%1 pt").arg(points) : QStringLiteral("default size");
        for (const QString &window : {QStringLiteral("Age Details"), QStringLiteral("Corrected Age")})
            QTest::newRow(qPrintable(window + QStringLiteral(", ") + size)) << points << window;
    }
}

// The tester's type size, before the window opens.
void tst_FontMatrix::setSize()
{
    QFETCH(double, points);
    if (points > 0) {
        QFont font = m_defaultFont;
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }
}

void tst_FontMatrix::toolWindowsFit_data()
{
    addSizes();
}

void tst_FontMatrix::toolWindowsFit()
{
    QFETCH(QString, window);
    setSize();
    const bool details = window == QLatin1String("Age Details");
    if (details)
        fillWidest(static_cast<gui::AgeDetailsWnd *>(nullptr));
    gui::ToolWnd *w = details ? static_cast<gui::ToolWnd *>(openTool<gui::AgeDetailsWnd>())
                              : static_cast<gui::ToolWnd *>(openTool<gui::CorrectedAgeWnd>());
    QVERIFY(w);
    if (details) {
        auto *ad = static_cast<gui::AgeDetailsWnd *>(w);
        ad->RoundingBox()->setCurrentIndex(1);
        // The widest rounded age, in whatever language the run speaks.
        QVERIFY2(ad->RoundedFld()->text().contains(QStringLiteral("8098"))
                     && ad->RoundedFld()->text().contains(QStringLiteral("11")),
                 qPrintable(ad->RoundedFld()->text()));
        QCOMPARE(ad->TotalMFld()->text(), QStringLiteral("97186"));
    } else {
        fillWidest(static_cast<gui::CorrectedAgeWnd *>(w));
    }
    settle(w);

    // Beside the calculator where the two fit the screen's work area.
    const QRect area = calculator()->screen()->availableGeometry();
    const QRect calc = calculator()->frameGeometry();
    const QRect tool = w->frameGeometry();
    QVERIFY2(area.contains(tool), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                 .arg(tool.x())
                                                 .arg(tool.y())
                                                 .arg(tool.width())
                                                 .arg(tool.height())
                                                 .arg(area.width())
                                                 .arg(area.height())));
    if (calc.width() + gui::kGapBetweenWindows + tool.width() <= area.width()) {
        QVERIFY2(!calc.intersects(tool), "the tool window covers the calculator");
        QVERIFY(area.contains(calc));
    }
    const auto *scroll = w->findChild<QScrollArea *>(QStringLiteral("PageScroll"));
    if (scroll->widget()->height() > scroll->viewport()->height())
        QVERIFY2(faultsBesidesScrolling(w).isEmpty(), qPrintable(joined(faultsBesidesScrolling(w))));
    else
        QVERIFY2(fitcheck::faults(w).isEmpty(), qPrintable(joined(fitcheck::faults(w))));

    // With room, the page shows whole: nothing cut, nothing scrolls.
    w->fitWithin(kRoomyWorkArea);
    settle(w);
    QVERIFY2(fitcheck::faults(w).isEmpty(), qPrintable(joined(fitcheck::faults(w))));

    // On a school laptop, the window with its frame fits the work area; what
    // does not fit scrolls, and the buttons stay in view.
    w->fitWithin(kLaptopWorkArea, kFrame);
    settle(w);
    QVERIFY2(w->height() + kFrame.top() + kFrame.bottom() <= kLaptopWorkArea.height(),
             qPrintable(QString::number(w->height())));
    QVERIFY(w->width() + kFrame.left() + kFrame.right() <= kLaptopWorkArea.width());
    for (QPushButton *button : w->findChildren<QPushButton *>()) {
        if (button->isVisibleTo(w))
            QVERIFY2(w->rect().contains(QRect(button->mapTo(w, QPoint()), button->size())),
                     qPrintable(button->objectName()));
    }
    QVERIFY2(faultsBesidesScrolling(w).isEmpty(), qPrintable(joined(faultsBesidesScrolling(w))));
}

void tst_FontMatrix::refusalsFit_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("gestation");
    QTest::addColumn<QString>("due");
    // One of each kind of refusal, the longest texts among them.
    const struct
    {
        const char *name;
        const char *birth;
        const char *gestation;
        const char *due;
    } rows[] = {
        {"birth month", "2020/13/1", "30+0", ""},          {"test before birth", "2025/3/8", "30+0", ""},
        {"gestational weeks", "2024/5/5", "19+0", ""},     {"gestational days", "2024/5/5", "30+9", ""},
        {"due date too late", "2024/5/5", "", "2025/5/5"}, {"due date out of range", "2024/5/5", "", "2024/13/1"},
    };
    for (const double points : {0.0, 14.0}) {
        for (const auto &row : rows)
            QTest::newRow(qPrintable(
                QStringLiteral("%1, %2").arg(QLatin1String(row.name),
                                             points > 0 ? QStringLiteral("14 pt") : QStringLiteral("default size"))))
                << points << QString::fromLatin1(row.birth) << QString::fromLatin1(row.gestation)
                << QString::fromLatin1(row.due);
    }
}

// Each box is looked at while it is up, then closed; a box that never comes
// fails the row. One that nobody expected fails the test at once.
void tst_FontMatrix::refusalsFit()
{
    QFETCH(QString, birth);
    QFETCH(QString, gestation);
    QFETCH(QString, due);
    setSize();
    auto *w = openTool<gui::CorrectedAgeWnd>();
    QVERIFY(w);
    typeDate(QStringLiteral("2025/3/7"), w->DOTyFld(), w->DOTmFld(), w->DOTdFld());
    typeDate(birth, w->DOByFld(), w->DOBmFld(), w->DOBdFld());
    if (!due.isEmpty()) {
        typeDate(due, w->DueYFld(), w->DueMFld(), w->DueDFld());
    } else {
        const QStringList parts = gestation.split(QLatin1Char('+'));
        type(w->GAwFld(), parts[0]);
        type(w->GAdFld(), parts[1]);
    }

    const Box box = pressCatchingBox(w->focusWidget(), Qt::Key_Return);
    QVERIFY2(box.seen, "no refusal box came up");
    qInfo("%s", qPrintable(box.text));
    QVERIFY2(box.faults.isEmpty(), qPrintable(box.text + QStringLiteral(": ") + joined(box.faults)));
}

TEMPELLO_TEST_MAIN(tst_FontMatrix)
#include "tst_fontmatrix.moc"
