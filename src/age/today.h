#pragma once

#include "age/agerule.h"

#include <functional>

namespace age {

// Today's date in the local calendar, as year, month and day numbers, read
// afresh from the system clock on every call.
DateEntry today();

// For tests: make today() answer from source instead of the clock; an empty
// function restores the clock.
void setTodayForTesting(std::function<DateEntry()> source);

} // namespace age
