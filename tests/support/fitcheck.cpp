#include "support/fitcheck.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWidget>

namespace fitcheck {

namespace {

QString describe(const QSize &size)
{
    return QStringLiteral("%1 by %2").arg(size.width()).arg(size.height());
}

// The size the control needs to show its text whole.
QSize needed(const QWidget *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->wordWrap())
            return {0, label->heightForWidth(label->width())};
        return label->sizeHint();
    }
    if (auto *field = qobject_cast<const QLineEdit *>(control)) {
        // The text, with room for the frame and margins, and the font's
        // height.
        const int width = field->fontMetrics().horizontalAdvance(field->text()) + 6;
        return {width, field->minimumSizeHint().height()};
    }
    if (qobject_cast<const QAbstractButton *>(control) || qobject_cast<const QComboBox *>(control))
        return control->sizeHint();
    if (auto *text = qobject_cast<const QPlainTextEdit *>(control))
        return text->hasHeightForWidth() ? QSize(0, text->heightForWidth(text->width())) : QSize();
    return {};
}

} // namespace

QStringList faults(const QWidget *window)
{
    QStringList found;
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    QList<QWidget *> controls;
    for (QWidget *widget : all) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"))
            && widget->isVisibleTo(window))
            controls << widget;
    }
    // A message box's text is its own label.
    if (QWidget *boxText = window->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        controls << boxText;

    for (const QWidget *control : controls) {
        const QString name = control->objectName();
        const QSize need = needed(control);
        if (need.width() > control->width() || need.height() > control->height())
            found << QStringLiteral("%1 is %2 but needs %3").arg(name, describe(control->size()), describe(need));
        if (const QWidget *parent = control->parentWidget();
            parent && parent != window->parentWidget() && !parent->rect().contains(control->geometry()))
            found << QStringLiteral("%1 reaches out of %2").arg(name, parent->objectName());
        if (auto *text = qobject_cast<const QAbstractScrollArea *>(control)) {
            if (text->verticalScrollBar()->maximum() > 0 || text->horizontalScrollBar()->maximum() > 0)
                found << QStringLiteral("%1 scrolls").arg(name);
        }
        for (const QWidget *other : controls) {
            if (other != control && other->parentWidget() == control->parentWidget()
                && control->geometry().intersects(other->geometry()) && name < other->objectName())
                found << QStringLiteral("%1 overlaps %2").arg(name, other->objectName());
        }
    }
    return found;
}

} // namespace fitcheck
