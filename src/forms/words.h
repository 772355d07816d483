#pragma once

// The age library's words in the language the program was started in: the
// catalog Qt has loaded (QCoreApplication::translate), or English when none
// is loaded.

#include "age/message.h"
#include "age/words.h"

#include <QString>

namespace forms {

const age::Words &words();

// Whether dates in texts are written as the default QLocale writes them (a
// translated language) or as the English texts write them (2024/3/5).
void writeDatesInLocale(bool inLocale);

// A refusal or note of the age library as the user reads it.
QString wordOf(const age::Message &message);

} // namespace forms
