// Dates written in texts in the language's own form: Copy Results of the
// Corrected Age window, its rounding note and a refusal, as the language's
// locale writes a short date, with the year written whole. English keeps
// the record form's year/month/day.

#include "app/languages.h"
#include "support/modalcloser.h"
#include "support/testapp.h"
#include "support/typing.h"
#include "windows/correctedage/correctedagewnd.h"
#include "windows/main/controlwnd.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

class tst_LocaleDates : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void copyResults_data();
    void copyResults();
};

void tst_LocaleDates::cleanup()
{
    delete gui::CorrectedAgeWnd::existing();
    testapp::discardWindows();
    QVERIFY(startup::useLanguage(QStringLiteral("en")));
}

void tst_LocaleDates::copyResults_data()
{
    QTest::addColumn<QString>("code");
    // Born 5 March 2024, due 9 April 2024 (36+0 against 41 weeks).
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("due");

    QTest::newRow("en") << "en"
                        << "2024/3/5"
                        << "2024/4/9";
    // The locales' short formats: Spanish d/M/yy, French and Brazilian
    // dd/MM/yyyy, German dd.MM.yy, Italian dd/MM/yy; the year always whole.
    QTest::newRow("es") << "es"
                        << "5/3/2024"
                        << "9/4/2024";
    QTest::newRow("fr") << "fr"
                        << "05/03/2024"
                        << "09/04/2024";
    QTest::newRow("de") << "de"
                        << "05.03.2024"
                        << "09.04.2024";
    QTest::newRow("it") << "it"
                        << "05/03/2024"
                        << "09/04/2024";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "05/03/2024"
                           << "09/04/2024";
    QTest::newRow("pseudo") << "pseudo"
                            << "2024/3/5"
                            << "2024/4/9";
}

void tst_LocaleDates::copyResults()
{
    QFETCH(QString, code);
    QFETCH(QString, birth);
    QFETCH(QString, due);

    QVERIFY(startup::useLanguage(code));
    QVERIFY(testapp::openCalculator());
    QTest::keyClick(gui::ControlWnd::existing()->focusWidget(), Qt::Key_G, Qt::ControlModifier);
    gui::CorrectedAgeWnd *w = gui::CorrectedAgeWnd::existing();
    QVERIFY(w);
    typing::typeDate(QStringLiteral("2024/3/5"), w->DOByFld(), w->DOBmFld(), w->DOBdFld());
    typing::typeDate(QStringLiteral("2024/8/1"), w->DOTyFld(), w->DOTmFld(), w->DOTdFld());
    typing::type(w->GAwFld(), QStringLiteral("36"));
    typing::type(w->GAdFld(), QStringLiteral("0"));
    w->TermBox()->setCurrentIndex(w->TermBox()->findData(41));
    QTest::mouseClick(w->CalcBtn(), Qt::LeftButton);
    // 287 - 252 = 35 days after 5 March: 26 to its end, 9 into April.
    QCOMPARE(typing::dateIn(w->DueYFld(), w->DueMFld(), w->DueDFld()), QStringLiteral("2024/4/9"));

    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(w->CopyBtn(), Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QVERIFY2(lines.size() > 8, qPrintable(lines.join(QLatin1Char('\n'))));
    // The first line is the date of birth, the sixth the due date, each after
    // its caption and a colon.
    QVERIFY2(lines.at(0).contains(QStringLiteral(": ") + birth), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(5).contains(QStringLiteral(": ") + due), qPrintable(lines.at(5)));
    if (code != QLatin1String("en") && code != QLatin1String("pseudo"))
        QVERIFY2(!lines.join(QLatin1Char('\n')).contains(QStringLiteral("2024/")), qPrintable(lines.join('\n')));
}

TEMPELLO_TEST_MAIN(tst_LocaleDates)
#include "tst_localedates.moc"
