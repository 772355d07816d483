#include "support/modalcloser.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTest>

#include <utility>

namespace {

const char *const kExpected = "tempelloBoxExpected";

// Runs after every closer's filter (filters run newest first, and this one is
// installed before any closer watches): a box that none of them took is
// unexpected.
class UnexpectedBoxes : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched); box && !box->property(kExpected).toBool()) {
                QTest::qFail(qPrintable(QStringLiteral("a box that nobody expected came up: \"%1\"").arg(box->text())),
                             __FILE__, __LINE__);
                QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Cancel); });
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void ModalCloser::failOnUnexpectedBoxes()
{
    static UnexpectedBoxes *guard = nullptr;
    if (!guard) {
        guard = new UnexpectedBoxes(qApp);
        qApp->installEventFilter(guard);
    }
}

void ModalCloser::markExpected(QWidget *box)
{
    box->setProperty(kExpected, true);
}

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
            markExpected(box);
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
