// Qt's own words in the language in use: the names of keys as the menus and
// the tooltips write them, the buttons of a button box, and the file
// dialog's texts. They come from Qt's catalogs (qt6-translations-l10n, which
// dev.sh installs), loaded beside the program's own.

#include "app/languages.h"
#include "menu/menu.h"
#include "support/testapp.h"
#include "windows/correctedage/correctedagewnd.h"
#include "windows/main/controlwnd.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class tst_QtTexts : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void inLanguage_data();
    void inLanguage();
};

void tst_QtTexts::cleanup()
{
    delete gui::CorrectedAgeWnd::existing();
    testapp::discardWindows();
    QVERIFY(startup::useLanguage(QStringLiteral("en")));
}

void tst_QtTexts::inLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("copyKey");    // Copy Results: Ctrl+Shift+C
    QTest::addColumn<QString>("detailsKey"); // Tools, Age Details: Ctrl+Shift+D
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("lookIn");

    QTest::newRow("en") << "en"
                        << "Ctrl+Shift+C"
                        << "Ctrl+Shift+D"
                        << "Cancel"
                        << "Look in:";
    QTest::newRow("de") << "de"
                        << "Strg+Umschalt+C"
                        << "Strg+Umschalt+D"
                        << "Abbrechen"
                        << "Suchen in:";
    QTest::newRow("fr") << "fr"
                        << "Ctrl+Maj+C"
                        << "Ctrl+Maj+D"
                        << "Annuler"
                        << "Voir dans :";
    QTest::newRow("es") << "es" << QString::fromUtf8("Control+Mayúsculas+C")
                        << QString::fromUtf8("Control+Mayúsculas+D") << "Cancelar"
                        << "Ver en:";
    QTest::newRow("it") << "it"
                        << "Ctrl+Shift+C"
                        << "Ctrl+Shift+D"
                        << "Annulla"
                        << "Cerca in:";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "Ctrl+Shift+C"
                           << "Ctrl+Shift+D"
                           << "Cancelar"
                           << "Procurar em:";
    // The pseudo-language marks Qt's words as well, down to the "+" of a key.
    QTest::newRow("pseudo") << "pseudo" << QString::fromUtf8("[!! Çţŕļ ·][!! + ·][!! Šĥîƒţ ··][!! + ·]C")
                            << QString::fromUtf8("[!! Çţŕļ ·][!! + ·][!! Šĥîƒţ ··][!! + ·]D")
                            << QString::fromUtf8("[!! Çåñçéļ ··]") << QString::fromUtf8("[!! Ļööķ îñ: ···]");
}

void tst_QtTexts::inLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, copyKey);
    QFETCH(QString, detailsKey);
    QFETCH(QString, cancel);
    QFETCH(QString, lookIn);

    // From German, so that each row sees its language replace another's.
    QVERIFY(startup::useLanguage(QStringLiteral("de")));
    QVERIFY(startup::useLanguage(code));

    // A menu item's key, written as the menu writes it.
    auto *details = Menu()->findChild<QAction *>(QStringLiteral("ToolsAgeDetails"));
    QVERIFY(details);
    QCOMPARE(details->shortcut().toString(QKeySequence::NativeText), detailsKey);

    // The Corrected Age window, opened by its key: Copy Results and its
    // tooltip name the key alike.
    QVERIFY(testapp::openCalculator());
    QTest::keyClick(gui::ControlWnd::existing()->focusWidget(), Qt::Key_G, Qt::ControlModifier);
    gui::CorrectedAgeWnd *window = gui::CorrectedAgeWnd::existing();
    QVERIFY(window);
    QCOMPARE(window->CopyBtn()->shortcut().toString(QKeySequence::NativeText), copyKey);
    QVERIFY2(window->CopyBtn()->toolTip().contains(QLatin1Char('(') + copyKey + QLatin1Char(')')),
             qPrintable(window->CopyBtn()->toolTip()));

    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), cancel);

    // The file dialog Qt draws itself, which the Class List's Open shows
    // where the desktop has none of its own.
    QFileDialog dialog(nullptr, QString(), QString(), QStringLiteral("CSV (*.csv)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), cancel);
    auto *lookInLabel = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
    QVERIFY(lookInLabel);
    QCOMPARE(lookInLabel->text(), lookIn);
}

TEMPELLO_TEST_MAIN(tst_QtTexts)
#include "tst_qttexts.moc"
