#include "forms/words.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace forms {

namespace {

class TranslatedWords : public age::Words
{
public:
    std::string text(const char *context, const char *source) const override
    {
        return QCoreApplication::translate(context, source).toStdString();
    }

    // Without a catalog Qt would give "1 year(s)": English then words its own
    // counts.
    std::string count(const char *context, const char *source, std::int64_t n) const override
    {
        // Qt counts in int; a larger count takes the form of the largest int
        // and keeps its own digits.
        const int shown = static_cast<int>(std::clamp<std::int64_t>(n, 0, std::numeric_limits<int>::max()));
        QString translated = QCoreApplication::translate(context, source, nullptr, shown);
        const QString untouched = QString::fromUtf8(source).replace(QLatin1String("%n"), QString::number(shown));
        if (translated == untouched)
            return age::englishWords().count(context, source, n);
        if (shown != n)
            translated.replace(QString::number(shown), QString::number(n));
        return translated.toStdString();
    }

    char decimalSeparator() const override
    {
        const std::string separator = text("Number", age::kDecimalSeparator);
        return separator.size() == 1 ? separator.front() : '.';
    }
};

} // namespace

const age::Words &words()
{
    static const TranslatedWords translated;
    return translated;
}

QString wordOf(const age::Message &message)
{
    return QString::fromStdString(age::word(message, words()));
}

} // namespace forms
