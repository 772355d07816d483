// Typing while another program holds a large text on the clipboard (a big
// spreadsheet range, say) must be as quick as with an empty clipboard: the
// window must not read the clipboard at each keystroke. On a real X display
// (run by on_xvfb.sh), with the clipboard owned by a second process, the same
// executable started with --own-clipboard.
//
// Latency: four digits are sent 30 ms apart as the window system sends them;
// a key that comes while the window is still busy waits, as it would. The
// figure is the time from the last key's due moment until the four digits
// stand in the field and the window has drawn.

#include "app/windowhub.h"
#include "support/testapp.h"
#include "windows/about/aboutwnd.h"
#include "windows/main/controlwnd.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kClipboardMegabytes = 30;
constexpr int kRounds = 5;
constexpr double kAllowedExtraSeconds = 0.15;

// The clipboard owner: puts the text on the clipboard, says so, and serves it
// until it is ended (or after a minute, should nobody end it).
int ownClipboard(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString text(kClipboardMegabytes * 1024 * 1024, QLatin1Char('7'));
    QGuiApplication::clipboard()->setText(text);
    std::puts("ready");
    std::fflush(stdout);
    QTimer::singleShot(60 * 1000, &app, &QCoreApplication::quit);
    return app.exec();
}

gui::ControlWnd *window()
{
    return gui::ControlWnd::existing();
}

// Seconds from the last key's due moment until "1987" stands and is drawn.
double typingLatency()
{
    QLineEdit *field = window()->DOByFld();
    field->clear();
    field->setFocus();
    QCoreApplication::processEvents();

    const QString digits = QStringLiteral("1987");
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < digits.size(); ++i) {
        while (clock.elapsed() < 30 * i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QTest::keyClick(window()->windowHandle(), Qt::Key(Qt::Key_0 + digits[i].digitValue()));
    }
    while (field->text() != digits && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    field->repaint();
    QCoreApplication::processEvents();
    return (clock.nsecsElapsed() / 1e9) - 0.030 * (digits.size() - 1);
}

double medianLatency()
{
    QList<double> figures;
    for (int round = 0; round < kRounds; ++round)
        figures << typingLatency();
    std::sort(figures.begin(), figures.end());
    return figures.at(figures.size() / 2);
}

} // namespace

class tst_TypingLatency : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void largeClipboardDoesNotSlowTyping();

private:
    QProcess m_owner;
};

void tst_TypingLatency::initTestCase()
{
    // Anywhere else the clipboard lives in the process, and the test would
    // prove nothing: fail rather than pass with a skip.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QFAIL("needs an X display with a second process owning the clipboard (run through on_xvfb.sh)");
    QVERIFY(testapp::openCalculator());
}

void tst_TypingLatency::cleanupTestCase()
{
    if (m_owner.state() != QProcess::NotRunning) {
        m_owner.kill();
        m_owner.waitForFinished(5000);
    }
}

void tst_TypingLatency::largeClipboardDoesNotSlowTyping()
{
    QGuiApplication::clipboard()->clear();
    const double empty = medianLatency();

    m_owner.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--own-clipboard")});
    QVERIFY(m_owner.waitForStarted(10000));
    QVERIFY(m_owner.waitForReadyRead(20000));
    QCOMPARE(m_owner.readLine().trimmed(), QByteArray("ready"));
    // The text is on offer from the other process.
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::clipboard()->mimeData()->hasText(), 10000);
    QVERIFY(!QGuiApplication::clipboard()->ownsClipboard());

    const double large = medianLatency();
    qInfo("keystroke latency, median of %d rounds: empty clipboard %.3f s, %d MB clipboard %.3f s", kRounds, empty,
          kClipboardMegabytes, large);
    QVERIFY2(large - empty <= kAllowedExtraSeconds,
             qPrintable(QStringLiteral("%1 s with the large clipboard against %2 s").arg(large).arg(empty)));
    QCOMPARE(window()->DOByFld()->text(), QStringLiteral("1987"));
}

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--own-clipboard") == 0)
        return ownClipboard(argc, argv);
    tst_TypingLatency testObject;
    return testapp::run(&testObject, argc, argv);
}

#include "tst_typinglatency.moc"
