#pragma once

// Every control of a window is created under a name and found again by it.

#include <QObject>
#include <QRect>
#include <QString>

namespace gui {

// Names a new control and puts it in its place.
template<typename Control>
Control *addNamed(Control *control, const char *name, const QRect &geometry)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

// The control of this name and kind in the window, or null.
template<typename Control>
Control *findControl(const QObject *window, const char *name)
{
    return window->findChild<Control *>(QLatin1String(name));
}

} // namespace gui
