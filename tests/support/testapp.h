#pragma once

// Runs a Qt Test class inside the program's real application object, with its
// version data and menu bar, as start-up builds them.

#include <QDate>
#include <QObject>
#include <QString>

namespace testapp {

// In English unless told (or unless TEMPELLO_TEST_LANGUAGE names a language,
// for a test registered to run again in it): the tests read the program's
// own texts, whatever the language of the machine they run on. "pseudo" runs
// them in the pseudo-language, where every translated text starts with "[!!".
int run(QObject *testObject, int argc, char **argv, const QString &languageCode = QStringLiteral("en"));

// Opens the calculator as the program does, by the hand-over from the
// splash, and waits until it is the active window; whether it became active.
bool openCalculator();

// Deletes both windows, if they exist, so that the next request builds them
// anew (deleting does not run the close handler, which would quit).
void discardWindows();

// Today's date as the program sees it: 2025-03-07 unless a test changes it.
QDate fixedToday();
void setToday(const QDate &date);

} // namespace testapp

#define TEMPELLO_TEST_MAIN(TestClass)                                                                                  \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        TestClass testObject;                                                                                          \
        return testapp::run(&testObject, argc, argv);                                                                  \
    }

// The same in the language of this code ("pseudo", "fr", ...).
#define TEMPELLO_TEST_MAIN_IN_LANGUAGE(TestClass, languageCode)                                                        \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        TestClass testObject;                                                                                          \
        return testapp::run(&testObject, argc, argv, QStringLiteral(languageCode));                                    \
    }
