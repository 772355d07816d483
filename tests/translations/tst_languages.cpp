// Choosing the language: from the command line, from the desktop's
// languages, and what choosing one does to the texts, the locale and the
// code the layers below read.

#include "app/languages.h"
#include "assets/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QTest>

class tst_Languages : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void commandLine_data();
    void commandLine();
    void desktopLanguage_data();
    void desktopLanguage();
    void chosenLanguage_data();
    void chosenLanguage();
    void unknownLanguageChangesNothing();
    void programCommandLine_data();
    void programCommandLine();
};

using Action = startup::CommandLine::Action;

void tst_Languages::cleanup()
{
    QVERIFY(startup::useLanguage(QStringLiteral("en")));
}

void tst_Languages::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("language");

    QTest::newRow("none") << QStringList() << int(Action::Run) << QString();
    QTest::newRow("--language fr") << QStringList{"--language", "fr"} << int(Action::Run) << "fr";
    QTest::newRow("--language=de") << QStringList{"--language=de"} << int(Action::Run) << "de";
    QTest::newRow("pseudo") << QStringList{"--language", "pseudo"} << int(Action::Run) << "pseudo";
    QTest::newRow("english") << QStringList{"--language", "en"} << int(Action::Run) << "en";
    QTest::newRow("the last one counts") << QStringList{"--language", "es", "--language", "pseudo"} << int(Action::Run)
                                         << "pseudo";
    // A language of a country, as Qt names its catalog or as BCP 47 writes it.
    QTest::newRow("pt_BR") << QStringList{"--language", "pt_BR"} << int(Action::Run) << "pt_BR";
    QTest::newRow("pt-BR") << QStringList{"--language=pt-BR"} << int(Action::Run) << "pt_BR";
    QTest::newRow("a language with no catalog of its own")
        << QStringList{"--language", "pt"} << int(Action::Refuse) << QString();
    // Qt's own options are Qt's.
    QTest::newRow("among Qt's options") << QStringList{"-platform", "offscreen", "--language", "es"} << int(Action::Run)
                                        << "es";
    QTest::newRow("unknown code") << QStringList{"--language", "xx"} << int(Action::Refuse) << QString();
    QTest::newRow("a locale, not a code") << QStringList{"--language", "fr_FR"} << int(Action::Refuse) << QString();
    QTest::newRow("codes are lower case") << QStringList{"--language=FR"} << int(Action::Refuse) << QString();
    QTest::newRow("empty code") << QStringList{"--language="} << int(Action::Refuse) << QString();
    QTest::newRow("no code") << QStringList{"--language"} << int(Action::Refuse) << QString();
    QTest::newRow("--help") << QStringList{"--help"} << int(Action::ShowHelp) << QString();
    QTest::newRow("-h after a language") << QStringList{"--language", "de", "-h"} << int(Action::ShowHelp) << QString();
}

void tst_Languages::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, language);

    const startup::CommandLine line = startup::readCommandLine(arguments);
    QCOMPARE(int(line.action), action);
    if (line.action == Action::Run)
        QCOMPARE(line.language, language);
    // A refusal says what is wrong and which codes there are.
    if (line.action == Action::Refuse) {
        for (const QString &code : startup::languageCodes())
            QVERIFY2(line.problem.contains(code), qPrintable(line.problem));
    }
}

void tst_Languages::desktopLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");

    QTest::newRow("nothing") << QStringList() << "en";
    QTest::newRow("English") << QStringList{"en-US", "en"} << "en";
    QTest::newRow("French of Canada") << QStringList{"fr-CA", "fr", "en"} << "fr";
    QTest::newRow("with an underscore") << QStringList{"de_AT"} << "de";
    QTest::newRow("Spanish of Mexico") << QStringList{"es-419", "es-MX"} << "es";
    QTest::newRow("first spoken wins") << QStringList{"ja-JP", "de-DE", "fr-FR"} << "de";
    QTest::newRow("none spoken") << QStringList{"ja-JP", "zh-Hans-CN"} << "en";
    QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "en";
    QTest::newRow("never the pseudo-language") << QStringList{"pseudo", "fr"} << "fr";
    QTest::newRow("upper case") << QStringList{"DE-de"} << "de";
    QTest::newRow("Portuguese of Brazil") << QStringList{"pt-BR", "en"} << "pt_BR";
    QTest::newRow("Portuguese of Portugal reads Brazil's") << QStringList{"pt-PT", "en"} << "pt_BR";
    QTest::newRow("Italian of Switzerland") << QStringList{"it-CH", "de-CH"} << "it";
}

void tst_Languages::desktopLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(startup::languageForUiLanguages(uiLanguages), language);
}

void tst_Languages::chosenLanguage_data()
{
    QTest::addColumn<QString>("code");
    // The calculator's button in that language; for the pseudo-language, its
    // mark.
    QTest::addColumn<QString>("calculate");
    QTest::addColumn<int>("localeLanguage"); // QLocale::AnyLanguage: the desktop's

    QTest::newRow("en") << "en"
                        << "Calculate" << int(QLocale::AnyLanguage);
    QTest::newRow("pseudo") << "pseudo"
                            << "[!! " << int(QLocale::AnyLanguage);
    QTest::newRow("fr") << "fr"
                        << "Calculer" << int(QLocale::French);
    QTest::newRow("de") << "de"
                        << "Berechnen" << int(QLocale::German);
    QTest::newRow("es") << "es"
                        << "Calcular" << int(QLocale::Spanish);
}

void tst_Languages::chosenLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, calculate);
    QFETCH(int, localeLanguage);

    const QLocale desktop;
    // From another language, so that each row sees a change.
    QVERIFY(startup::useLanguage(code == QLatin1String("pseudo") ? QStringLiteral("fr") : QStringLiteral("pseudo")));
    QVERIFY(startup::useLanguage(code));
    QCOMPARE(startup::languageCode(), code);
    QCOMPARE(language::language(), code);

    QString said = QCoreApplication::translate("gui::ControlWnd", "Calculate");
    if (code == QLatin1String("pseudo"))
        QVERIFY2(said.startsWith(calculate), qPrintable(said));
    else
        QCOMPARE(said.remove(QLatin1Char('&')), calculate);

    if (localeLanguage == QLocale::AnyLanguage)
        QCOMPARE(QLocale().name(), desktop.name());
    else
        QCOMPARE(int(QLocale().language()), localeLanguage);
}

void tst_Languages::unknownLanguageChangesNothing()
{
    QVERIFY(startup::useLanguage(QStringLiteral("pseudo")));
    QVERIFY(!startup::useLanguage(QStringLiteral("xx")));
    QVERIFY(!startup::useLanguage(QString()));
    QCOMPARE(startup::languageCode(), QStringLiteral("pseudo"));
    QVERIFY(QCoreApplication::translate("gui::ControlWnd", "Calculate").startsWith(QLatin1String("[!! ")));
}

// The program itself, for what ends it before any window: its help and a
// code it does not know.
void tst_Languages::programCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    // English, then the catalogs in the order of their names, the
    // pseudo-language last.
    QStringList catalogs;
    for (const QString &name : QDir(QStringLiteral(TEMPELLO_TRANSLATIONS_DIR))
                                   .entryList({QStringLiteral("tempello_*.ts")}, QDir::Files, QDir::Name))
        catalogs << name.mid(9).chopped(3);
    QVERIFY(catalogs.removeOne(QStringLiteral("pseudo")));
    const QString codes = QStringLiteral("en, %1, pseudo").arg(catalogs.join(QStringLiteral(", ")));
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "--language CODE" << QString();
    QTest::newRow("unknown code") << QStringList{"--language", "klingon"} << 2 << QString()
                                  << "Tempello does not know the language \"klingon\". The languages are: " + codes
                                         + ".\n";
    QTest::newRow("no code") << QStringList{"--language"} << 2 << QString()
                             << "--language needs a language code: " + codes + ".\n";
}

void tst_Languages::programCommandLine()
{
#ifdef Q_OS_WIN
    QSKIP("A Windows GUI program has no console streams to read here");
#endif
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    QProcess program;
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tempello"), arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    if (output.isEmpty())
        QCOMPARE(out, QString());
    else
        QVERIFY2(out.contains(output), qPrintable(out));
    QCOMPARE(err, errors);
}

QTEST_MAIN(tst_Languages)
#include "tst_languages.moc"
