#pragma once

namespace gui {

// Gives the program's plain QWidget windows (the tool windows) the
// accessible role of a window. Qt gives a plain widget the role of a client
// area, which AT-SPI shows as a "filler": screen readers then do not announce
// it as a window when it opens. Call once, after the application object.
void installWindowRoles();

} // namespace gui
