#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QTimer>

// Closes the next modal message box once it is up, remembering its text, so a
// test can press a button that opens one without hanging. Arm it before the
// press; the press returns once the box is gone.
class ModalCloser : public QObject
{
    Q_OBJECT

public:
    ModalCloser();

    void arm(int limitMilliseconds = 5000);

    bool closed = false;
    QString text;

private:
    void poll();

    QTimer m_poll;
    QDeadlineTimer m_deadline;
};
