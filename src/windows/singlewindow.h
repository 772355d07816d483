#pragma once

// The one live instance of a window class. Each of the program's windows
// exists at most once: created on first request and shown, found again by
// anyone afterwards, and built anew after it was closed (the windows delete
// themselves on close).

#include <QPointer>

namespace gui {

template<typename Window>
class SingleWindow
{
public:
    // The live window, or null; never creates one.
    static Window *existing() { return live(); }

    // The live window, or a new one from create(), shown.
    template<typename Create>
    static Window *obtain(Create create)
    {
        QPointer<Window> &window = live();
        if (!window) {
            window = create();
            window->show();
        }
        return window;
    }

private:
    static QPointer<Window> &live()
    {
        static QPointer<Window> window;
        return window;
    }
};

} // namespace gui
