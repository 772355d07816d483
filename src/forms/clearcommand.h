#pragma once

namespace forms {

class DateForm;

// The Clear command: empties every field, puts the focus in the test year and
// fills in today's date of testing.
void clear(DateForm &form);

} // namespace forms
