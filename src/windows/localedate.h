#pragma once

#include "age/agerule.h"
#include "age/datetext.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace gui {

// The order of day, month and year in the locale's short date format. Year
// first when the format does not show all three, or when no language is set
// (the C locale), whose order tells nothing of the user's habits: only a
// year-first date is then read.
age::DateOrder shortDateOrder(const QLocale &locale);

// One whole date in a text, year first or in the locale's order (the age
// library's readWholeDate).
std::optional<age::DateEntry> readWholeDate(const QString &text, const QLocale &locale = QLocale());

} // namespace gui
