#pragma once

namespace gui {
class ControlWnd;
}

namespace age {

// The Clear command: empties every field, puts the focus in the test year,
// hides the help text and fills in today's date of testing.
void clear(gui::ControlWnd &window);

// Writes today's date into the date-of-testing fields as plain numbers
// (7 March 2025 gives 2025, 3 and 7), from one reading of the clock.
void fillDateOfTesting(gui::ControlWnd &window);

} // namespace age
