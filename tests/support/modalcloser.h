#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

// Closes the next modal message box once it is up, remembering its text and
// the window it was shown over, so a test can press a button that opens one
// without hanging. Arm it before the press; the press returns once the box is
// gone.
class ModalCloser : public QObject
{
    Q_OBJECT

public:
    ModalCloser();

    void arm(int limitMilliseconds = 5000);

    bool closed = false;
    QString text;
    QWidget *shownOver = nullptr;

private:
    void poll();

    QTimer m_poll;
    QDeadlineTimer m_deadline;
};
