#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QWidget;

// Closes message boxes as they come up, from inside their own event loop,
// remembering their texts and the window each was shown over, so that a test
// can press a button that opens one without hanging. A box that stays up
// anyway is closed by a watchdog and marked stuck, so the test fails instead.
class ModalCloser : public QObject
{
    Q_OBJECT

public:
    ModalCloser();

    // Closes the next box. Arm it before the press; the press returns once
    // the box is gone.
    void arm(int limitMilliseconds = 5000);

    // Closes every box that comes up from now on.
    void closeEvery(int limitMilliseconds = 3000);

    // The texts of the boxes closed since the last take().
    QStringList take();

    // From now on a box that no closer is armed for, nor closing every box,
    // fails the running test at once with its text, and is closed, so that
    // it never hangs the test. Call once the application object exists.
    static void failOnUnexpectedBoxes();

    // Marks a box as expected by the code that will close it.
    static void markExpected(QWidget *box);

    // The last box closed.
    bool closed = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget *shownOver = nullptr;

    QStringList texts;
    bool stuck = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(int limitMilliseconds);
    void closeStuckBoxes();

    bool m_armed = false;
    bool m_every = false;
    QTimer m_watchdog;
};
