#include "forms/words.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace forms {

namespace {

bool datesInLocale = false;

// The locale's short date pattern with the year written whole: a record
// must not leave the century to guess ("05.03.25" is 1925 or 2025).
QString shortDatePatternWithWholeYear(const QLocale &locale)
{
    QString pattern = locale.dateFormat(QLocale::ShortFormat);
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    pattern.replace(twoDigitYear, QStringLiteral("yyyy"));
    return pattern;
}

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

    std::string date(const age::DateEntry &date) const override
    {
        const QDate shown(static_cast<int>(date.year), static_cast<int>(date.month), static_cast<int>(date.day));
        if (!datesInLocale || !shown.isValid() || date.year < 1 || date.year > 9999)
            return age::Words::date(date);
        const QLocale locale;
        return locale.toString(shown, shortDatePatternWithWholeYear(locale)).toStdString();
    }
};

} // namespace

void writeDatesInLocale(bool inLocale)
{
    datesInLocale = inLocale;
}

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
