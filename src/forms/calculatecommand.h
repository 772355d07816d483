#pragma once

#include "age/agerule.h"

#include <optional>

namespace forms {

class DateForm;

// The Calculate command: reads the date of birth and the date of testing,
// refuses the first bad entry with a message and the focus in its field, or
// writes the age into the three result fields. Returns the worked
// subtraction behind the age it wrote, or nothing after a refusal.
std::optional<age::Subtraction> calculate(DateForm &form);

} // namespace forms
