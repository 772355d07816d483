/*
 * Answers the first file dialog the application shows: an application-wide event filter catches
 * its Show event, and a deferred step types the stored name and presses Return, while a ten-second
 * timer rejects the dialog and flags it stuck if it is still visible.
 */
#include "support/filedialoganswer.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

FileDialogAnswer::FileDialogAnswer(QString name)
    : m_name(std::move(name))
{
    qApp->installEventFilter(this);
}

FileDialogAnswer::~FileDialogAnswer()
{
    qApp->removeEventFilter(this);
}

bool FileDialogAnswer::eventFilter(QObject *watched, QEvent *event)
{
    auto *dialog = qobject_cast<QFileDialog *>(watched);
    // m_seen limits this to one dialog; later dialogs pass through untouched.
    if (!dialog || event->type() != QEvent::Show || m_seen)
        return QObject::eventFilter(watched, event);
    m_seen = true;
    // The zero delay lets the show finish before typing, and using the dialog as context drops
    // both timers if it is destroyed first.
    QTimer::singleShot(0, dialog, [this, dialog] {
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!field)
            return;
        field->setText(m_name);
        QTest::keyClick(field, Qt::Key_Return);
        answered = true;
    });
    QTimer::singleShot(10000, dialog, [this, dialog] {
        if (dialog->isVisible()) {
            stuck = true;
            dialog->reject();
        }
    });
    return QObject::eventFilter(watched, event);
}
