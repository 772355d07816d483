#include "assets/language.h"

namespace language {

namespace {

QString &current()
{
    static QString code = QStringLiteral("en");
    return code;
}

} // namespace

void setLanguage(const QString &code)
{
    current() = code;
}

QString language()
{
    return current();
}

} // namespace language
