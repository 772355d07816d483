#pragma once

#include <QString>

// The language the program speaks, by its code ("en", "es", "fr", "de" or
// "pseudo"), as start-up chose it: "en" until then. The layers under the
// application read it here, below the windows and the forms, so that any of
// them may ask.
namespace language {

void setLanguage(const QString &code);
QString language();

} // namespace language
