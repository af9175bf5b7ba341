// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the built program where a display is named but not there, as on a desktop whose
// session has gone or a terminal that kept an old DISPLAY.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QString noDisplayLine = QStringLiteral("tsifryanka: no graphical display answers to open "
                                             "the window on (check DISPLAY or WAYLAND_DISPLAY)\n");

// A socket that was bound and never listened on: what a compositor that died leaves behind.
bool LeaveDeadSocket(const QString& path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()) + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(socket);
    return bound;
}

} // namespace

class TestDisplayProbe : public QObject {
    Q_OBJECT

private slots:
    void absentDisplayGetsOneLine_data();
    void absentDisplayGetsOneLine();
    void chosenPlatformNeedsNoDisplay_data();
    void chosenPlatformNeedsNoDisplay();

private:
    QTemporaryDir runtime;
};

void TestDisplayProbe::absentDisplayGetsOneLine_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("wayland");
    // No X server listens on a display this high on a test machine.
    QTest::newRow("nothing named") << QString() << QString();
    QTest::newRow("X display not running") << ":7393" << QString();
    QTest::newRow("Wayland socket dead") << QString() << "wayland-dead";
    QTest::newRow("Wayland socket missing") << QString() << "wayland-missing";
    QTest::newRow("both named, neither there") << ":7393"
                                               << "wayland-dead";
}

void TestDisplayProbe::absentDisplayGetsOneLine()
{
    QFETCH(QString, x);
    QFETCH(QString, wayland);
    QVERIFY(runtime.isValid());
    const QString dead = runtime.filePath("wayland-dead");
    QVERIFY(QFile::exists(dead) || LeaveDeadSocket(dead));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
        environment.remove(name);
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    if (!x.isEmpty())
        environment.insert("DISPLAY", x);
    if (!wayland.isEmpty())
        environment.insert("WAYLAND_DISPLAY", wayland);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PROGRAM_PATH), {});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), noDisplayLine);
}

void TestDisplayProbe::chosenPlatformNeedsNoDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");
    QTest::newRow("-platform offscreen") << QStringList { "-platform", "offscreen" } << QString();
    QTest::newRow("QT_QPA_PLATFORM=offscreen") << QStringList() << "offscreen";
}

void TestDisplayProbe::chosenPlatformNeedsNoDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "QT_QPA_PLATFORM", "WAYLAND_DISPLAY" })
        environment.remove(name);
    environment.insert("DISPLAY", ":7393");
    if (!platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platform);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PROGRAM_PATH), arguments);
    QVERIFY(program.waitForStarted());
    // It opens its window and waits for the pupil; only then is it ended.
    QVERIFY2(!program.waitForFinished(2000), program.readAllStandardError().constData());
    program.kill();
    program.waitForFinished();
}

QTEST_GUILESS_MAIN(TestDisplayProbe)
#include "tst_displayprobe.moc"
