#pragma once

class QWidget;

namespace gui {

// Gives a top-level window the application icon right after the window has
// first been drawn. On X11 the icon travels to the server as one large
// property (all sizes up to 256 px); sent after the first paint, it no longer
// holds up the window's content.
void setIconOnceDrawn(QWidget *window);

} // namespace gui
