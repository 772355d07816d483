#include "windows/windowicon.h"

#include "assets/pictures.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace gui {

namespace {

// The icon is read once and lives as long as the application.
class IconHolder : public QObject
{
public:
    using QObject::QObject;
    QIcon icon = pictures::loadApplicationIcon();
};

// The application icon, read on first use and shared by every window.
QIcon sharedApplicationIcon()
{
    static QPointer<IconHolder> holder;
    if (!holder)
        holder = new IconHolder(qApp);
    return holder->icon;
}

class IconOnceDrawn : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *window = static_cast<QWidget *>(watched);
            // Queued: the paint is flushed to the screen first.
            QTimer::singleShot(0, window, [window] { window->setWindowIcon(sharedApplicationIcon()); });
            window->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void setIconOnceDrawn(QWidget *window)
{
    window->installEventFilter(new IconOnceDrawn(window));
}

} // namespace gui
