#include "windows/windowrole.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace gui {

namespace {

// Asked for each class of an object in turn, most derived first; Qt's own
// interfaces for main windows, dialogs and the rest come before QWidget.
QAccessibleInterface *plainWindowAsWindow(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (className != QLatin1String("QWidget") || !widget || widget->windowType() != Qt::Window)
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void installWindowRoles()
{
    QAccessible::installFactory(plainWindowAsWindow);
}

} // namespace gui
