#pragma once

#include <QString>
#include <QStringList>

// The language Tempello speaks: the desktop's, unless the command line names
// one (--language CODE). English is the program's own text; every other
// language is a catalog built into the program, and "pseudo" is a made-up
// language for testing that every text is translated.
namespace startup {

// The codes of the languages, English first, then those of the catalogs built
// in, as their names write them ("de", "pt_BR"), the pseudo-language last.
QStringList languageCodes();
// The code of the language asked for, as languageCodes() writes it, or empty:
// "pt_BR" and "pt-BR" both ask for pt_BR.
QString languageCodeFor(const QString &asked);
bool isLanguageCode(const QString &code);

// The language for a desktop whose languages, most wanted first, are these
// (as QLocale::uiLanguages gives them: "fr-CA", "de", "en-US"): the first
// that Tempello speaks, English if none. The pseudo-language is never chosen
// this way.
QString languageForUiLanguages(const QStringList &uiLanguages);

// What the command line asks for.
struct CommandLine
{
    enum class Action { Run, ShowHelp, Refuse };
    Action action = Action::Run;
    // The language it names, or empty for the desktop's.
    QString language;
    // Why it is refused, for the standard error.
    QString problem;
};

// Reads the arguments after the program's name: --language CODE (or
// --language=CODE), --help (or -h). Arguments it does not know are left to Qt.
CommandLine readCommandLine(const QStringList &arguments);

// The usage text of --help.
QString helpText();

// Installs the translations of the language with this code, and Qt's own
// for it where they are installed (qtbase_<code>.qm), and makes it the
// program's language (language::language()), with the language's locale for
// numbers and dates (see languages.cpp). Call once the application object
// exists and before any window or menu is made. False for a code that is not
// one of languageCodes(), which changes nothing.
bool useLanguage(const QString &code);

// The language in use: "en" until useLanguage.
QString languageCode();

} // namespace startup
