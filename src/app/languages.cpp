#include "app/languages.h"

#include "assets/language.h"
#include "forms/words.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>

namespace startup {

namespace {

const QString kEnglish = QStringLiteral("en");
const QString kPseudo = QStringLiteral("pseudo");
const QString kOption = QStringLiteral("--language");

// Qt's own texts in the language: its dialogs, the buttons of a button box
// and the names of keys ("Strg+Umschalt+C"). From the folder beside the
// program first on Windows, where the packages put them, then from Qt's.
// Null where there are none: Qt's texts then stay in English.
std::unique_ptr<QTranslator> qtTranslator(const QString &code)
{
    if (code == kEnglish)
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    // The pseudo-language's are built in, made from Qt's English texts.
    if (code == kPseudo)
        return translator->load(QStringLiteral(":/i18n/qtbase_pseudo.qm")) ? std::move(translator) : nullptr;
    QStringList folders;
#ifdef Q_OS_WIN
    folders << QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#endif
    folders << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &folder : std::as_const(folders)) {
        if (translator->load(QStringLiteral("qtbase_%1").arg(code), folder))
            return translator;
    }
    return nullptr;
}

} // namespace

QStringList languageCodes()
{
    // A language is its catalog: the ones built into the program, by the code
    // in their names (tempello_pt_BR.qm), English first and the
    // pseudo-language last.
    static const QStringList codes = [] {
        QStringList found;
        const QStringList catalogs = QDir(QStringLiteral(":/i18n"))
                                         .entryList({QStringLiteral("tempello_*.qm")}, QDir::Files, QDir::Name);
        for (const QString &catalog : catalogs) {
            const QString code = catalog.mid(9).chopped(3);
            if (code != kPseudo)
                found << code;
        }
        found.prepend(kEnglish);
        if (catalogs.contains(QStringLiteral("tempello_%1.qm").arg(kPseudo)))
            found << kPseudo;
        return found;
    }();
    return codes;
}

QString languageCodeFor(const QString &asked)
{
    // "pt-BR" as the address bar and the desktop write it is the catalog pt_BR.
    QString code = asked;
    code.replace(QLatin1Char('-'), QLatin1Char('_'));
    for (const QString &known : languageCodes()) {
        if (known == code)
            return known;
    }
    return {};
}

bool isLanguageCode(const QString &code)
{
    return !languageCodeFor(code).isEmpty();
}

QString languageForUiLanguages(const QStringList &uiLanguages)
{
    for (const QString &wanted : uiLanguages) {
        // The catalog of that language and country ("pt-BR"), else of that
        // language ("fr-CA" is French), else the language's only catalog for a
        // country ("pt" or "pt-PT" reads the catalog pt_BR).
        static const QRegularExpression separator(QStringLiteral("[-_]"));
        const QString language = wanted.section(separator, 0, 0).toLower();
        const QString country = wanted.section(separator, 1, 1).toUpper();
        if (language == kPseudo)
            continue;
        const QString withCountry = languageCodeFor(language + QLatin1Char('_') + country);
        if (!country.isEmpty() && !withCountry.isEmpty())
            return withCountry;
        if (isLanguageCode(language))
            return language;
        for (const QString &known : languageCodes()) {
            if (known.startsWith(language + QLatin1Char('_')))
                return known;
        }
    }
    return kEnglish;
}

CommandLine readCommandLine(const QStringList &arguments)
{
    CommandLine line;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.action = CommandLine::Action::ShowHelp;
            return line;
        }
        QString code;
        if (argument == kOption) {
            if (i + 1 == arguments.size()) {
                line.action = CommandLine::Action::Refuse;
                line.problem = QStringLiteral("--language needs a language code: %1.")
                                   .arg(languageCodes().join(QStringLiteral(", ")));
                return line;
            }
            code = arguments.at(++i);
        } else if (argument.startsWith(kOption + QLatin1Char('='))) {
            code = argument.mid(kOption.size() + 1);
        } else {
            continue;
        }
        if (!isLanguageCode(code)) {
            line.action = CommandLine::Action::Refuse;
            line.problem = QStringLiteral("Tempello does not know the language \"%1\". The languages are: %2.")
                               .arg(code, languageCodes().join(QStringLiteral(", ")));
            return line;
        }
        line.language = languageCodeFor(code);
    }
    return line;
}

QString helpText()
{
    return QStringLiteral("Usage: tempello [--language CODE]\n"
                          "Works out a person's age in years, months and days for standardized tests.\n"
                          "\n"
                          "Options:\n"
                          "  --language CODE  speak this language instead of the desktop's: %1\n"
                          "                   (pseudo is a made-up language for testing translations)\n"
                          "  -h, --help       show this help and end\n")
        .arg(languageCodes().join(QStringLiteral(", ")));
}

bool useLanguage(const QString &asked)
{
    const QString code = languageCodeFor(asked);
    if (code.isEmpty())
        return false;
    // The locale as the desktop set it, before any language changed it.
    static const QLocale desktopLocale;
    // English is the program's own text and needs no translator.
    std::unique_ptr<QTranslator> translator;
    if (code != kEnglish) {
        translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral(":/i18n/tempello_%1.qm").arg(code)))
            return false;
    }
    // One language at a time: the one before goes. Qt's texts go in first,
    // so that the program's own catalog, searched first, has the last word.
    static std::unique_ptr<QTranslator> installedQt;
    static std::unique_ptr<QTranslator> installed;
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    if (installedQt)
        QCoreApplication::removeTranslator(installedQt.get());
    installedQt = qtTranslator(code);
    installed = std::move(translator);
    if (installedQt)
        QCoreApplication::installTranslator(installedQt.get());
    if (installed)
        QCoreApplication::installTranslator(installed.get());
    // Numbers and dates in the language's own way: the desktop's locale when
    // it is of the same language (it knows the country too), the language's
    // plain locale otherwise. English and the pseudo-language keep the
    // desktop's, as Tempello always has.
    const bool desktopsOwn = code == kEnglish || code == kPseudo || desktopLocale.name() == code
                             || desktopLocale.name().section(QLatin1Char('_'), 0, 0) == code;
    QLocale::setDefault(desktopsOwn ? desktopLocale : QLocale(code));
    // Dates in texts: English keeps the record form's year/month/day, the
    // pseudo-language with it; a translation writes them as its locale does.
    forms::writeDatesInLocale(code != kEnglish && code != kPseudo);
    language::setLanguage(code);
    return true;
}

QString languageCode()
{
    return language::language();
}

} // namespace startup
