#pragma once

#include <QString>

namespace gui {

// The copyright line of the About window and the Help text, in the reader's
// language: the version data's text, translated.
QString copyrightLine();

} // namespace gui
