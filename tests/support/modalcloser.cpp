#include "support/modalcloser.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

ModalCloser::ModalCloser()
{
    connect(&m_poll, &QTimer::timeout, this, &ModalCloser::poll);
}

void ModalCloser::arm(int limitMilliseconds)
{
    closed = false;
    text.clear();
    shownOver = nullptr;
    m_deadline = QDeadlineTimer(limitMilliseconds);
    m_poll.start(10);
}

void ModalCloser::poll()
{
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        text = box->text();
        shownOver = box->parentWidget();
        m_poll.stop();
        closed = true;
        box->accept();
    } else if (m_deadline.hasExpired()) {
        // The test then fails on closed == false.
        m_poll.stop();
    }
}
