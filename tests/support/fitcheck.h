#pragma once

// Whether every text of a window shows whole in the fonts of this machine:
// each named control at least as large as its size hint says it needs (for
// wrapped text, its height for its width), inside its parent, clear of its
// named siblings, and no text box that scrolls.

#include <QStringList>

class QWidget;

namespace fitcheck {

// What is cut, scrolled or overlapping, one sentence per fault naming the
// control; empty when everything fits.
QStringList faults(const QWidget *window);

} // namespace fitcheck
