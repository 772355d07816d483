#pragma once

namespace forms {

class DateForm;

// The Calculate command: reads the date of birth and the date of testing,
// refuses the first bad entry with a message and the focus in its field, or
// writes the age into the three result fields.
void calculate(DateForm &form);

} // namespace forms
