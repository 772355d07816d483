#include "support/modalcloser.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>

#include <utility>

ModalCloser::ModalCloser()
{
    m_watchdog.setSingleShot(true);
    connect(&m_watchdog, &QTimer::timeout, this, &ModalCloser::closeStuckBoxes);
}

void ModalCloser::arm(int limitMilliseconds)
{
    closed = false;
    title.clear();
    text.clear();
    icon = QMessageBox::NoIcon;
    shownOver = nullptr;
    m_armed = true;
    watch(limitMilliseconds);
}

void ModalCloser::closeEvery(int limitMilliseconds)
{
    m_every = true;
    watch(limitMilliseconds);
}

QStringList ModalCloser::take()
{
    return std::exchange(texts, {});
}

// The application object may be younger than the closer: watch from the first
// use on.
void ModalCloser::watch(int limitMilliseconds)
{
    m_watchdog.setInterval(limitMilliseconds);
    qApp->installEventFilter(this);
}

bool ModalCloser::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && (m_armed || m_every)) {
        if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            m_armed = false;
            closed = true;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            shownOver = box->parentWidget();
            texts << text;
            m_watchdog.start();
            QTimer::singleShot(0, box, [box] { box->accept(); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void ModalCloser::closeStuckBoxes()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible()) {
            stuck = true;
            box->done(QMessageBox::Cancel);
        }
    }
}
