// Editing sequences on the real entry fields that once let a non-digit in:
// undo and redo around a paste left the text cursor past the end of the text,
// and the next character typed was padded with a blank. And pasting: a paste
// goes in whole or not at all, and a whole date fills its row.
//
// A sequence is a list of steps: "t<digits>" types, "p<text>" pastes with
// Ctrl+V, "b" is Backspace, "z" is Ctrl+Z, "y" is Ctrl+Y, "u" and "r" are the
// menu's Undo and the field's own redo().

#include "app/windowhub.h"
#include "menu/menu.h"
#include "support/testapp.h"
#include "support/typing.h"
#include "windows/about/aboutwnd.h"
#include "windows/localedate.h"
#include "windows/main/controlwnd.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

Q_DECLARE_METATYPE(age::DateOrder)

namespace {

gui::ControlWnd *window()
{
    return gui::ControlWnd::existing();
}

QLineEdit *fieldNamed(const QString &name)
{
    return window()->findChild<QLineEdit *>(name);
}

// The three fields of a row ("DOT", "DOB", "Age") as "year/month/day".
QString row(const QString &prefix)
{
    const QString month = prefix == QLatin1String("Age") ? QStringLiteral("Mfld") : QStringLiteral("mFld");
    const QString year = prefix == QLatin1String("Age") ? QStringLiteral("YFld") : QStringLiteral("yFld");
    const QString day = prefix == QLatin1String("Age") ? QStringLiteral("DFld") : QStringLiteral("dFld");
    return typing::dateIn(fieldNamed(prefix + year), fieldNamed(prefix + month), fieldNamed(prefix + day));
}

// Types a row's three fields afresh, with fresh undo histories.
void setRow(const QString &prefix, const QString &date)
{
    QList<QLineEdit *> fields;
    for (const char *suffix : {"yFld", "mFld", "dFld"})
        fields << fieldNamed(prefix + QLatin1String(suffix));
    for (QLineEdit *field : fields)
        field->setText(QString()); // which forgets the field's undo history
    typing::typeDate(date, fields[0], fields[1], fields[2]);
}

// Pastes the clipboard's text into the field the way named: "key" (Ctrl+V),
// "menu" (Edit > Paste) or "context" (the field's own menu).
void pasteInto(QLineEdit *field, const QString &how)
{
    field->setFocus();
    if (how == QLatin1String("key")) {
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else if (how == QLatin1String("menu")) {
        Menu()->refreshEnabling();
        Menu()->entry(QStringLiteral("EditPaste"))->trigger();
    } else {
        const QPoint at = field->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
        QCoreApplication::sendEvent(field, &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
        QVERIFY(paste);
        paste->trigger();
        menu->close();
    }
}

} // namespace

class tst_EntryEdits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void staysDigits_data();
    void staysDigits();
    void pasteGoesInWholeOrNotAtAll_data();
    void pasteGoesInWholeOrNotAtAll();
    void wholeDateFillsTheRow_data();
    void wholeDateFillsTheRow();
    void oneUndoTakesBackTheDate();
    void dropGoesInWholeOrNotAtAll();
    void readsTheLocalesOrder_data();
    void readsTheLocalesOrder();
};

void tst_EntryEdits::initTestCase()
{
    QVERIFY(testapp::openCalculator());
}

void tst_EntryEdits::staysDigits_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("redo after a paste, then a digit") << "DOBdFld" << "t12 b p9 z z y t5" << "15";
    QTest::newRow("redo after a paste, then two digits") << "DOByFld" << "t12 b p99 z z y t57" << "157";
    QTest::newRow("refused pastes around undo and redo")
        << "DOByFld" << "t1949 b p99999 z z y p2010" << "1949";
    QTest::newRow("menu undo after a paste, redo, type") << "DOTyFld" << "t20 b p0 u u r t7" << "27";
    // clang-format on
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

void tst_EntryEdits::pasteGoesInWholeOrNotAtAll_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before"); // "|" marks the cursor, "[...]" a selection
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("digits that fit") << "DOBmFld" << "|" << "12" << "12";
    QTest::newRow("digit and letter, month") << "DOBmFld" << "|" << "19a7" << "";
    QTest::newRow("digit and letter, year") << "DOByFld" << "|" << "19a7" << "";
    QTest::newRow("one digit too many") << "DOBdFld" << "|" << "123" << "";
    QTest::newRow("too many with what is there") << "DOByFld" << "201|" << "05" << "201";
    QTest::newRow("fits beside what is there") << "DOByFld" << "2|5" << "01" << "2015";
    QTest::newRow("replaces the selection") << "DOBmFld" << "[11]" << "3" << "3";
    QTest::newRow("too long for the selection") << "DOByFld" << "20[1]0" << "99" << "2010";
    QTest::newRow("line break of a table cell") << "DOBdFld" << "|" << "7\n" << "7";
    QTest::newRow("sign") << "DOTdFld" << "|" << "-3" << "";
    QTest::newRow("digits of another script") << "DOTmFld" << "|" << QString::fromUtf8("\u0661\u0662") << "";
    QTest::newRow("a date into a result field") << "AgeYFld" << "|" << "2016-02-29" << "";
    // clang-format on
}

void tst_EntryEdits::pasteGoesInWholeOrNotAtAll()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);

    for (const QString &how : {QStringLiteral("key"), QStringLiteral("menu"), QStringLiteral("context")}) {
        QLineEdit *target = fieldNamed(field);
        if (target->isReadOnly() && how == QLatin1String("context"))
            continue; // a read-only field's own menu has no Paste
        QString text = before;
        text.remove(QLatin1Char('|')).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        target->setText(text);
        if (before.contains(QLatin1Char('[')))
            target->setSelection(before.indexOf(QLatin1Char('[')),
                                 before.indexOf(QLatin1Char(']')) - before.indexOf(QLatin1Char('[')) - 1);
        else
            target->setCursorPosition(before.indexOf(QLatin1Char('|')));
        QGuiApplication::clipboard()->setText(pasted);
        pasteInto(target, how);
        QVERIFY2(target->text() == expected, qPrintable(how + QStringLiteral(": ") + target->text()));
    }
}

void tst_EntryEdits::wholeDateFillsTheRow_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("birthRow"); // the date-of-birth row afterwards
    QTest::addColumn<QString>("testRow");  // the date-of-testing row afterwards

    const QString birth = QStringLiteral("2001/5/6");
    const QString test = QStringLiteral("2025/3/7");
    // clang-format off
    QTest::newRow("year first, dashes") << "de_DE" << "DOByFld" << "2016-02-29" << "2016/2/29" << test;
    QTest::newRow("year first, slashes") << "en_US" << "DOBdFld" << "2016/2/29" << "2016/2/29" << test;
    QTest::newRow("into the test row") << "en_US" << "DOTmFld" << "2024-12-25" << birth << "2024/12/25";
    QTest::newRow("German order") << "de_DE" << "DOBmFld" << "29.02.2016" << "2016/2/29" << test;
    QTest::newRow("American order") << "en_US" << "DOByFld" << "2/29/2016" << "2016/2/29" << test;
    QTest::newRow("blanks around") << "en_US" << "DOByFld" << " 2016-02-29\n" << "2016/2/29" << test;
    QTest::newRow("German order in America") << "en_US" << "DOByFld" << "29.02.2016" << birth << test;
    QTest::newRow("two-digit year") << "de_DE" << "DOByFld" << "29.02.16" << birth << test;
    QTest::newRow("three-digit year") << "de_DE" << "DOByFld" << "29.02.016" << birth << test;
    QTest::newRow("two-digit year first") << "de_DE" << "DOByFld" << "16-02-29" << birth << test;
    QTest::newRow("no such day") << "de_DE" << "DOByFld" << "2015-02-29" << birth << test;
    QTest::newRow("month 13") << "de_DE" << "DOByFld" << "2016-13-01" << birth << test;
    QTest::newRow("day 0") << "de_DE" << "DOByFld" << "2016-01-00" << birth << test;
    QTest::newRow("incomplete") << "de_DE" << "DOByFld" << "2016-02" << birth << test;
    QTest::newRow("mixed separators") << "de_DE" << "DOByFld" << "2016-02/29" << birth << test;
    QTest::newRow("trailing text") << "de_DE" << "DOByFld" << "2016-02-29 x" << birth << test;
    QTest::newRow("year 0") << "de_DE" << "DOByFld" << "0000-01-01" << birth << test;
    // clang-format on
}

// The whole date goes into its row, whichever of the three fields has the
// focus; nothing is calculated, and a refused text changes nothing.
void tst_EntryEdits::wholeDateFillsTheRow()
{
    QFETCH(QString, locale);
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, birthRow);
    QFETCH(QString, testRow);

    const QLocale previous;
    QLocale::setDefault(QLocale(locale));
    for (const QString &how : {QStringLiteral("key"), QStringLiteral("menu")}) {
        setRow(QStringLiteral("DOT"), QStringLiteral("2025/3/7"));
        setRow(QStringLiteral("DOB"), QStringLiteral("2001/5/6"));
        for (QLineEdit *result : {window()->AgeYFld(), window()->AgeMfld(), window()->AgeDFld()})
            result->clear();
        QGuiApplication::clipboard()->setText(pasted);
        pasteInto(fieldNamed(field), how);
        QCOMPARE(row(QStringLiteral("DOB")), birthRow);
        QCOMPARE(row(QStringLiteral("DOT")), testRow);
        QCOMPARE(row(QStringLiteral("Age")), QStringLiteral("//"));
    }
    QLocale::setDefault(previous);
}

// Ctrl+Z in any field of the row, or Edit > Undo, puts the row back as it was.
void tst_EntryEdits::oneUndoTakesBackTheDate()
{
    for (const QString &how : {QStringLiteral("key"), QStringLiteral("menu")}) {
        setRow(QStringLiteral("DOB"), QStringLiteral("1999/1/"));
        QGuiApplication::clipboard()->setText(QStringLiteral("2016-02-29"));
        pasteInto(window()->DOBdFld(), QStringLiteral("key"));
        QCOMPARE(row(QStringLiteral("DOB")), QStringLiteral("2016/2/29"));

        QTest::keyClick(window()->DOBdFld(), Qt::Key_Backtab); // to the month
        QCOMPARE(QApplication::focusWidget(), window()->DOBmFld());
        if (how == QLatin1String("key")) {
            QTest::keyClick(window()->DOBmFld(), Qt::Key_Z, Qt::ControlModifier);
        } else {
            Menu()->refreshEnabling();
            QVERIFY(Menu()->entry(QStringLiteral("EditUndo"))->isEnabled());
            Menu()->entry(QStringLiteral("EditUndo"))->trigger();
        }
        QCOMPARE(row(QStringLiteral("DOB")), QStringLiteral("1999/1/"));
    }

    // After an edit of its own, a field undoes only that edit.
    setRow(QStringLiteral("DOB"), QStringLiteral("1999/1/1"));
    QGuiApplication::clipboard()->setText(QStringLiteral("2016-02-29"));
    pasteInto(window()->DOByFld(), QStringLiteral("key"));
    QTest::keyClick(window()->DOByFld(), Qt::Key_Backspace);
    QTest::keyClick(window()->DOByFld(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(row(QStringLiteral("DOB")), QStringLiteral("2016/2/29"));
}

// A text dragged in from another program is a paste, copied, never moved: a
// refused drop must leave the text where it came from.
void tst_EntryEdits::dropGoesInWholeOrNotAtAll()
{
    QLineEdit *month = window()->DOBmFld();
    for (const auto &[dropped, expected, accepted] : {std::tuple{QStringLiteral("19a7"), QString(), false},
                                                      std::tuple{QStringLiteral("12"), QStringLiteral("12"), true}}) {
        month->setText(QString());
        QMimeData data;
        data.setText(dropped);
        const QPoint at = month->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(month, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(month, &drop);
        QCOMPARE(month->text(), expected);
        QCOMPARE(drop.isAccepted(), accepted);
        if (accepted)
            QCOMPARE(drop.dropAction(), Qt::CopyAction);
    }
}

// The order of a whole date in the locale's short date format; the age
// library's tests read the dates themselves.
void tst_EntryEdits::readsTheLocalesOrder_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<age::DateOrder>("order");

    QTest::newRow("German") << "de_DE" << age::DateOrder::DayMonthYear;
    QTest::newRow("British") << "en_GB" << age::DateOrder::DayMonthYear;
    QTest::newRow("American") << "en_US" << age::DateOrder::MonthDayYear;
    QTest::newRow("Japanese") << "ja_JP" << age::DateOrder::YearMonthDay;
    QTest::newRow("Hungarian") << "hu_HU" << age::DateOrder::YearMonthDay;
    // No language: nothing but a year-first date.
    QTest::newRow("no locale") << "C" << age::DateOrder::YearMonthDay;
}

void tst_EntryEdits::readsTheLocalesOrder()
{
    QFETCH(QString, locale);
    QFETCH(age::DateOrder, order);

    QCOMPARE(gui::shortDateOrder(QLocale(locale)), order);
}

TEMPELLO_TEST_MAIN(tst_EntryEdits)
#include "tst_entryedits.moc"
