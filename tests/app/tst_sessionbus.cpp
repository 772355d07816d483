// The session bus at start-up: a bus the desktop runs is used; where none
// runs, D-Bus is kept from launching one for the program.

#include "app/startup.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class tst_SessionBus : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
};

namespace {

// A listening socket at path, as a desktop's user bus leaves in the runtime folder.
int listenAt(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    std::copy_n(encoded.constData(), std::min<qsizetype>(encoded.size(), sizeof address.sun_path - 1),
                address.sun_path);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 1) != 0)
        return -1;
    return fd;
}

} // namespace

void tst_SessionBus::choice_data()
{
    QTest::addColumn<QByteArray>("address"); // "-" for unset
    QTest::addColumn<QString>("runtimeBus"); // what lies at $XDG_RUNTIME_DIR/bus
    QTest::addColumn<bool>("keepsAddress");

    // clang-format off
    QTest::newRow("desktop names its bus") << QByteArray("unix:path=/run/user/1000/bus") << "nothing" << true;
    QTest::newRow("user bus socket") << QByteArray("-") << "socket" << true;
    QTest::newRow("no bus") << QByteArray("-") << "nothing" << false;
    QTest::newRow("empty address, no bus") << QByteArray("") << "nothing" << false;
    QTest::newRow("a file, not a socket") << QByteArray("-") << "file" << false;
    QTest::newRow("no runtime folder") << QByteArray("-") << "no folder" << false;
    // clang-format on
}

void tst_SessionBus::choice()
{
    QFETCH(QByteArray, address);
    QFETCH(QString, runtimeBus);
    QFETCH(bool, keepsAddress);

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString busPath = runtime.filePath(QStringLiteral("bus"));
    int socket = -1;
    if (runtimeBus == QLatin1String("socket")) {
        socket = listenAt(busPath);
        QVERIFY(socket >= 0);
    } else if (runtimeBus == QLatin1String("file")) {
        QFile file(busPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    if (runtimeBus == QLatin1String("no folder"))
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    if (address == "-")
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

    startup::useOnlyARunningSessionBus();
    const bool isSet = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray now = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (socket >= 0)
        ::close(socket);

    if (keepsAddress) {
        QCOMPARE(isSet, address != "-");
        if (isSet)
            QCOMPARE(now, address);
    } else {
        // Unset or empty, D-Bus would launch a bus ("autolaunch:"): it must
        // now be told of none.
        QVERIFY(!now.isEmpty());
        QVERIFY2(!now.startsWith("autolaunch:"), now.constData());
        QVERIFY2(!now.contains("unix:"), now.constData());
    }
}

QTEST_APPLESS_MAIN(tst_SessionBus)
#include "tst_sessionbus.moc"
