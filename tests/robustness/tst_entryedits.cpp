// Editing sequences on the real entry fields that once let a non-digit in:
// undo and redo around a paste left the text cursor past the end of the text,
// and the next character typed was padded with a blank.
//
// A sequence is a list of steps: "t<digits>" types, "p<text>" pastes with
// Ctrl+V, "b" is Backspace, "z" is Ctrl+Z, "y" is Ctrl+Y, "u" and "r" are the
// menu's Undo and the field's own redo().

#include "menu/menu.h"
#include "support/testapp.h"
#include "windows/about/aboutwnd.h"
#include "windows/main/controlwnd.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

class tst_EntryEdits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void staysDigits_data();
    void staysDigits();
};

void tst_EntryEdits::initTestCase()
{
    AboutWnd();
    gui::AboutWnd::dismiss();
    QVERIFY(QTest::qWaitForWindowActive(gui::ControlWnd::existing()));
}

void tst_EntryEdits::staysDigits_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("expected");

    QTest::newRow("redo after a paste, then a digit") << "DOBdFld" << "t12 b p9 z z y t5" << "15";
    QTest::newRow("redo after a paste, then two digits") << "DOByFld" << "t12 b p99 z z y t57" << "157";
    QTest::newRow("redo after a cut-short paste, then a paste")
        << "DOByFld" << "t1949 b p99999 z z y p2010" << "1942";
    QTest::newRow("menu undo after a paste, redo, type") << "DOTyFld" << "t20 b p0 u u r t7" << "27";
}

void tst_EntryEdits::staysDigits()
{
    QFETCH(QString, field);
    QFETCH(QString, steps);
    QFETCH(QString, expected);

    auto *target = gui::ControlWnd::existing()->findChild<QLineEdit *>(field);
    QVERIFY(target);
    target->setFocus();
    target->clear();
    // The step under test must start from a fresh undo history.
    target->setText(QString());

    for (const QString &step : steps.split(QLatin1Char(' '))) {
        const QString argument = step.mid(1);
        switch (step.at(0).toLatin1()) {
        case 't': QTest::keyClicks(target, argument); break;
        case 'p':
            QGuiApplication::clipboard()->setText(argument);
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            break;
        case 'b': QTest::keyClick(target, Qt::Key_Backspace); break;
        case 'z': QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier); break;
        case 'y': QTest::keyClick(target, Qt::Key_Y, Qt::ControlModifier); break;
        case 'u': Menu()->entry(QStringLiteral("EditUndo"))->trigger(); break;
        case 'r': target->redo(); break;
        default: QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
        QVERIFY2(target->cursorPosition() <= target->text().size(),
                 qPrintable(QStringLiteral("after %1 the cursor is at %2 in \"%3\"")
                                .arg(step)
                                .arg(target->cursorPosition())
                                .arg(target->text())));
    }
    QCOMPARE(target->text(), expected);
}

TEMPELLO_TEST_MAIN(tst_EntryEdits)
#include "tst_entryedits.moc"
