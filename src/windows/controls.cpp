#include "windows/controls.h"

#include "windows/canvas.h"

#include <QApplication>
#include <QLabel>

namespace gui {

QFont systemFont(int size, bool bold)
{
    QFont font = QApplication::font();
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

void setOpaqueWhite(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                  const QColor &colour)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setText(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(systemFont(10));
    QPalette palette = label->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, colour);
    label->setPalette(palette);
    setOpaqueWhite(label);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

Canvas *makeCanvas(QWidget *parent, const char *name, const QRect &geometry, const QPixmap &picture,
                   const QString &accessibleName)
{
    auto *canvas = new Canvas(parent);
    canvas->setObjectName(QLatin1String(name));
    canvas->setBackdrop(picture);
    canvas->setGeometry(geometry);
    if (!accessibleName.isEmpty())
        canvas->setAccessibleName(accessibleName);
    return canvas;
}

} // namespace gui
