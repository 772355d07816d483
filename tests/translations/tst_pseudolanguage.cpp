// Every text of the windows in the pseudo-language: the splash, the
// calculator and its menus, the tool windows, and a refusal's message box,
// each opened with real keys and clicks. A text that a catalog gave is marked
// "[!! ... ]" and written in accented letters; apart from the product's name
// and its copyright notice, no text may hold a word in plain letters, only
// figures and signs (a date, an age). A word left is a text that escaped
// translation.

#include "app/windowhub.h"
#include "menu/menu.h"
#include "support/testapp.h"
#include "support/typing.h"
#include "version/versioninfo.h"
#include "windows/about/aboutwnd.h"
#include "windows/agedetails/agedetailswnd.h"
#include "windows/classlist/classlisttable.h"
#include "windows/classlist/classlistwnd.h"
#include "windows/correctedage/correctedagewnd.h"
#include "windows/main/controlwnd.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

enum class Scene {
    Splash,
    Calculator,
    Menu,
    CorrectedAge,
    AgeDetails,
    AgeDetailsWorked,
    Refusal,
    ClassList,
    ClassListWorked
};

// The texts of a widget that a reader sees or hears, each with where it is.
void addTexts(QWidget *widget, QStringList &texts)
{
    const QString where = QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
                          + widget->objectName() + QStringLiteral(": ");
    QStringList own{widget->accessibleName(), widget->accessibleDescription(), widget->toolTip()};
    if (widget->isWindow())
        own << widget->windowTitle();
    if (auto *label = qobject_cast<QLabel *>(widget))
        own << label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        own << button->text();
    if (auto *field = qobject_cast<QLineEdit *>(widget))
        own << field->text() << field->placeholderText();
    if (auto *text = qobject_cast<QPlainTextEdit *>(widget))
        own << text->toPlainText();
    if (auto *box = qobject_cast<QComboBox *>(widget)) {
        // The Class List's boxes of columns also list the list's own
        // headers (their data is the column's index, 0 or more): the
        // user's words, not the program's.
        const bool ofColumns = box->objectName().endsWith(QLatin1String("ColBox"));
        for (int i = 0; i < box->count(); ++i) {
            if (!ofColumns || box->itemData(i).toInt() < 0)
                own << box->itemText(i);
        }
    }
    for (const QString &text : std::as_const(own)) {
        if (!text.isEmpty())
            texts << where + text;
    }
}

QStringList textsOfWindow(QWidget *window)
{
    QStringList texts;
    addTexts(window, texts);
    for (QWidget *child : window->findChildren<QWidget *>())
        addTexts(child, texts);
    return texts;
}

// What the Class List's table says of its own: the names of the result
// columns and every result and refusal (the list's own columns are the
// user's, in whatever language the list is).
QStringList textsOfClassList(const gui::ClassListTable *table)
{
    QStringList texts;
    for (int column = table->firstResultColumn(); column < table->columnCount(); ++column) {
        texts << QStringLiteral("table heading: ") + table->headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString cell = table->data(table->index(row, column)).toString();
            if (!cell.isEmpty())
                texts << QStringLiteral("table cell: ") + cell;
        }
    }
    return texts;
}

// The captions of every menu and item of the menu bar.
QStringList textsOfMenu()
{
    QStringList texts;
    for (QAction *action : Menu()->findChildren<QAction *>()) {
        if (!action->isSeparator() && !action->text().isEmpty())
            texts << QStringLiteral("menu ") + action->objectName() + QStringLiteral(": ") + action->text();
    }
    return texts;
}

// The English words of a text (after its "where: "), outside the product's
// name. The pseudo-language writes every letter of a
// translation accented, so a run of plain letters is English, whether it
// stands alone, beside a translation or was filled into one ("%1").
QStringList wordsLeft(const QString &text)
{
    QString left = text.section(QStringLiteral(": "), 1);
    left.remove(QStringLiteral(TEMPELLO_NAME));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList words;
    for (auto match = word.globalMatch(left); match.hasNext();)
        words << match.next().captured();
    return words;
}

// The texts with English words left in them, outside the user's own words,
// as a failure message; empty when there are none.
QString leftInEnglish(const QStringList &texts, const QSet<QString> &usersWords = {})
{
    QStringList english;
    for (const QString &text : texts) {
        const QStringList left = wordsLeft(text);
        if (std::any_of(left.begin(), left.end(), [&](const QString &w) { return !usersWords.contains(w); }))
            english << text;
    }
    return english.isEmpty() ? QString()
                             : QStringLiteral("Left in English:\n  ") + english.join(QStringLiteral("\n  "));
}

gui::ControlWnd *calculator()
{
    return gui::ControlWnd::existing();
}

// The texts of the message box that pressing Calculate brings up, closed
// with Escape once read.
QStringList textsOfRefusal()
{
    QStringList texts;
    bool seen = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || seen)
            return;
        seen = true;
        texts = textsOfWindow(box);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    poll.start();
    QTimer::singleShot(5000, [&] {
        if (QWidget *stuck = QApplication::activeModalWidget())
            stuck->close();
    });
    QTest::mouseClick(calculator()->CalcBtn(), Qt::LeftButton);
    if (!seen)
        texts << QStringLiteral("no message box: came up");
    return texts;
}

} // namespace

class tst_PseudoLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void wordsLeftAreFound_data();
    void wordsLeftAreFound();
    void noTextLeftInEnglish_data();
    void noTextLeftInEnglish();
    void englishIsStillTheSource();
    void classListMessages_data();
    void classListMessages();
    void openDialog();
};

void tst_PseudoLanguage::cleanup()
{
    if (QWidget *box = QApplication::activeModalWidget())
        box->close();
    delete gui::CorrectedAgeWnd::existing();
    delete gui::AgeDetailsWnd::existing();
    testapp::discardWindows();
}

// The check itself: a word outside the marks is found, wherever it is; a
// date, an age in figures, the name and the notice are not words.
void tst_PseudoLanguage::wordsLeftAreFound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("plain English") << "QPushButton CalcBtn: Calculate" << QStringList{"Calculate"};
    QTest::newRow("translated") << QString::fromUtf8("QLabel Title: [!! Çåļçûļåţé ····]") << QStringList();
    QTest::newRow("English filled into a translation")
        << QString::fromUtf8("QLineEdit RoundedFld: [!! Ŕöûñðéð åĝé, None ·····]") << QStringList{"None"};
    QTest::newRow("translation inside a translation")
        << QString::fromUtf8("QLabel Note: [!! Åĝé: [!! %n ýéåŕš ···] ··]") << QStringList();
    QTest::newRow("English beside a translation")
        << QString::fromUtf8("QLabel Note: [!! Åĝé ··] in years") << QStringList{"in", "years"};
    QTest::newRow("a date and an age") << "QLineEdit DOTyFld: 2025/03/07 12;5;3" << QStringList();
    QTest::newRow("the name") << QStringLiteral("Canvas titlesplash: " TEMPELLO_NAME) << QStringList();
    QTest::newRow("the notice in English")
        << QStringLiteral("QLabel Label1: " TEMPELLO_COPYRIGHT) << QStringList{"Copyright", "The", "developers"};
    QTest::newRow("a single letter") << "QLabel Note: 3 y" << QStringList();
    // Qt writes the keys' names, marked in the pseudo-language like the rest.
    QTest::newRow("a key's name") << QString::fromUtf8("QPushButton CopyBtn: [!! Çöþý ([!! Çţŕļ ·][!! + ·]C) ··]")
                                  << QStringList();
    QTest::newRow("a key's name in English")
        << QString::fromUtf8("QPushButton CopyBtn: [!! Çöþý (Ctrl+Shift+C) ··]") << QStringList{"Ctrl", "Shift"};
    QTest::newRow("not a key's name") << QString::fromUtf8("QPushButton CopyBtn: [!! Çöþý ··] Ctrl")
                                      << QStringList{"Ctrl"};
}

void tst_PseudoLanguage::wordsLeftAreFound()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(wordsLeft(text), words);
}

void tst_PseudoLanguage::noTextLeftInEnglish_data()
{
    QTest::addColumn<Scene>("scene");
    QTest::newRow("splash") << Scene::Splash;
    QTest::newRow("calculator") << Scene::Calculator;
    QTest::newRow("menu bar") << Scene::Menu;
    QTest::newRow("Corrected Age") << Scene::CorrectedAge;
    QTest::newRow("Age Details, empty") << Scene::AgeDetails;
    QTest::newRow("Age Details, worked") << Scene::AgeDetailsWorked;
    QTest::newRow("refusal") << Scene::Refusal;
    QTest::newRow("Class List, empty") << Scene::ClassList;
    QTest::newRow("Class List, a list with refusals") << Scene::ClassListWorked;
}

void tst_PseudoLanguage::noTextLeftInEnglish()
{
    QFETCH(Scene, scene);

    QStringList texts;
    if (scene == Scene::Splash) {
        AboutWnd();
        QVERIFY(QTest::qWaitForWindowExposed(gui::AboutWnd::existing()));
        texts = textsOfWindow(gui::AboutWnd::existing());
    } else {
        QVERIFY(testapp::openCalculator());
        gui::ControlWnd *w = calculator();
        switch (scene) {
        case Scene::Calculator: texts = textsOfWindow(w); break;
        case Scene::Menu: texts = textsOfMenu(); break;
        case Scene::CorrectedAge:
            QTest::keyClick(w->focusWidget(), Qt::Key_G, Qt::ControlModifier);
            QVERIFY(gui::CorrectedAgeWnd::existing());
            texts = textsOfWindow(gui::CorrectedAgeWnd::existing());
            break;
        case Scene::AgeDetailsWorked:
            typing::typeDate(QStringLiteral("2000/5/20"), w->DOByFld(), w->DOBmFld(), w->DOBdFld());
            QTest::mouseClick(w->CalcBtn(), Qt::LeftButton);
            QVERIFY(!w->AgeYFld()->text().isEmpty());
            [[fallthrough]];
        case Scene::AgeDetails:
            QTest::keyClick(w->focusWidget(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(gui::AgeDetailsWnd::existing());
            texts = textsOfWindow(gui::AgeDetailsWnd::existing());
            break;
        case Scene::Refusal:
            typing::typeDate(QStringLiteral("2000/0/5"), w->DOByFld(), w->DOBmFld(), w->DOBdFld());
            texts = textsOfRefusal();
            break;
        case Scene::ClassList:
        case Scene::ClassListWorked: {
            QTest::keyClick(w->focusWidget(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
            gui::ClassListWnd *list = gui::ClassListWnd::existing();
            QVERIFY(list);
            QVERIFY(QTest::qWaitForWindowActive(list));
            if (scene == Scene::ClassListWorked) {
                QGuiApplication::clipboard()->setText(QStringLiteral("DOB\tTest date\tGestational age\n"
                                                                     "2016-02-29\t2026-12-13\t\n"
                                                                     "2015-02-29\t2026-01-10\t\n"
                                                                     "03/04/2016\t2026-01-10\t\n"
                                                                     "2024-12-01\t2025-01-10\t30+0\n"));
                QTest::keyClick(list->Table(), Qt::Key_V, Qt::ControlModifier);
                QVERIFY2(list->tableModel()->rowCount() == 4, qPrintable(list->StatusLbl()->text()));
                QTest::keyClick(list->Table(), Qt::Key_F8);
                QTRY_VERIFY(list->Table()->currentIndex().isValid());
            }
            texts = textsOfWindow(list) + textsOfClassList(list->tableModel());
            break;
        }
        case Scene::Splash: break;
        }
    }

    QVERIFY(!texts.isEmpty());
    const QString english = leftInEnglish(texts);
    QVERIFY2(english.isEmpty(), qPrintable(english));
}

// Every message of the Class List in the pseudo-language: each reading
// problem, notice, warning, note and refusal that a list can bring, read
// from a file as the Open dialog and a drop read one.
void tst_PseudoLanguage::classListMessages_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("not text: a NUL byte") << "binary.csv";
    QTest::newRow("no rows") << "norows.csv";
    QTest::newRow("a header and no rows") << "headeronly.csv";
    QTest::newRow("a stray quote") << "badquote.csv";
    QTest::newRow("no column of dates of birth") << "missingcolumn.csv";
    QTest::newRow("Windows-1252 read") << "cp1252.csv";
    QTest::newRow("UTF-16 read") << "utf16.txt";
    QTest::newRow("rows wider and narrower than the header") << "wide.csv";
    QTest::newRow("two-digit years") << "twodigit_de.csv";
    QTest::newRow("an unused column of gestational ages") << "unusedgestation.csv";
    QTest::newRow("dates of another order") << "us_dates.csv";
    QTest::newRow("refused rows and notes") << "rule.csv";
}

void tst_PseudoLanguage::classListMessages()
{
    QFETCH(QString, file);

    QVERIFY(testapp::openCalculator());
    QTest::keyClick(calculator()->focusWidget(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    gui::ClassListWnd *list = gui::ClassListWnd::existing();
    QVERIFY(list);
    const QString path = QStringLiteral(TEMPELLO_CLASSLIST_DATA "/") + file;
    list->openFile(path);
    QVERIFY(!list->StatusLbl()->text().isEmpty());
    // The list's own words (its headers and cells), which the messages quote,
    // are the user's.
    QFile input(path);
    QVERIFY(input.open(QIODevice::ReadOnly));
    const QByteArray bytes = input.readAll();
    const QString listText = bytes.startsWith("\xFF\xFE")
                                 ? QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2),
                                                      (bytes.size() - 2) / 2)
                                 : QString::fromLatin1(bytes);
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QSet<QString> listWords;
    for (auto match = word.globalMatch(listText); match.hasNext();)
        listWords << match.next().captured();
    const QStringList texts = textsOfWindow(list) + textsOfClassList(list->tableModel());
    const QString english = leftInEnglish(texts, listWords);
    QVERIFY2(english.isEmpty(), qPrintable(english));
}

// The texts of the next file dialog shown, which is then closed.
class DialogTexts : public QObject
{
public:
    DialogTexts() { qApp->installEventFilter(this); }
    ~DialogTexts() override { qApp->removeEventFilter(this); }

    bool seen = false;
    QStringList texts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QFileDialog *>(watched);
        if (dialog && event->type() == QEvent::Show && !seen) {
            seen = true;
            QTimer::singleShot(0, dialog, [this, dialog] {
                texts = textsOfWindow(dialog);
                dialog->reject();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

// The Open dialog of the Class List, Qt's own where the desktop has none:
// its words come from Qt's catalog, made pseudo with the program's.
void tst_PseudoLanguage::openDialog()
{
    QVERIFY(testapp::openCalculator());
    QTest::keyClick(calculator()->focusWidget(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    gui::ClassListWnd *list = gui::ClassListWnd::existing();
    QVERIFY(list);
    QVERIFY(QTest::qWaitForWindowActive(list));

    DialogTexts dialogTexts;
    QTest::keyClick(list->Table(), Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY2(dialogTexts.seen, "the Open dialog did not show");
    QTRY_VERIFY(!dialogTexts.texts.isEmpty());
    // The folders the dialog looks in are the user's.
    QStringList texts = dialogTexts.texts;
    texts.removeIf([](const QString &text) { return text.startsWith(QLatin1String("QComboBox lookInCombo: ")); });
    const QString english = leftInEnglish(texts);
    QVERIFY2(english.isEmpty(), qPrintable(english));
}

// The pseudo-language is made from the English: a text comes back as its
// source, accented and marked, so that the English stays what the catalogs
// translate.
void tst_PseudoLanguage::englishIsStillTheSource()
{
    QCOMPARE(QCoreApplication::translate("gui::ToolWnd", "Close"), QStringLiteral("[!! Çļöšé ··]"));
    QCOMPARE(QCoreApplication::translate("gui::CorrectedAgeWnd", "%n weeks", nullptr, 39),
             QStringLiteral("[!! 39 ŵééķš ···]"));
}

TEMPELLO_TEST_MAIN_IN_LANGUAGE(tst_PseudoLanguage, "pseudo")
#include "tst_pseudolanguage.moc"
