#pragma once

#include <QDate>

#include <functional>

namespace age {

// Today's date in the local calendar, read afresh from the system clock on
// every call.
QDate today();

// For tests: make today() answer from source instead of the clock; an empty
// function restores the clock.
void setTodayForTesting(std::function<QDate()> source);

} // namespace age
