// SPDX-License-Identifier: GPL-3.0-or-later
#include "single_instance.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Run as a child with these set, this binary is a second start that forwards one message.
constexpr char forwardServerVariable[] = "TIDEMARK_TEST_FORWARD_SERVER";
constexpr char forwardMessageVariable[] = "TIDEMARK_TEST_FORWARD_MESSAGE";

int forwardAndExit() {
    SingleInstance second(qEnvironmentVariable(forwardServerVariable));
    return int(second.forwardToRunning(qEnvironmentVariable(forwardMessageVariable)));
}

QString uniqueName(const char* what) {
    return QStringLiteral("tidemark-%1-%2")
        .arg(QLatin1String(what))
        .arg(QCoreApplication::applicationPid());
}

sockaddr_un addressOf(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return address;
}

// A socket file that accepts connections into its backlog and never reads them: an
// instance that is stopped or hung.
int silentServer(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = addressOf(path);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 4) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A peer that is not a Tidemark: connected to the socket at path, sending what the test says.
int rawPeer(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = addressOf(path);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void sendAll(int fd, const QByteArray& bytes) {
    QCOMPARE(::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL),
             ssize_t(bytes.size()));
}

// True once the running program has hung up on the peer; what it answered goes to answer.
bool hungUp(int fd, QByteArray& answer) {
    char bytes[64];
    for (;;) {
        const ssize_t got = ::recv(fd, bytes, sizeof bytes, MSG_DONTWAIT);
        if (got <= 0)
            return got == 0 || errno == ECONNRESET;
        answer.append(bytes, got);
    }
}

// Runs `body` in a child process as the user nobody (65534). Answers the read end of a
// pipe that receives the body's one-byte verdict (3: the user could not be changed); the
// child's exit status is not used, as children may be reaped by an ignored SIGCHLD.
template <typename Body> int forkAsOtherUser(Body body) {
    int verdict[2];
    if (::pipe2(verdict, O_CLOEXEC) != 0)
        return -1;
    if (::fork() == 0) {
        const char result = ::setuid(65534) == 0 ? char(body()) : char(3);
        [[maybe_unused]] const ssize_t told = ::write(verdict[1], &result, 1);
        ::_exit(0);
    }
    ::close(verdict[1]);
    ::fcntl(verdict[0], F_SETFL, O_NONBLOCK);
    return verdict[0];
}

// `verdict` starts at -1; QTRY_VERIFY may look again after the byte came.
bool verdictArrived(int fd, char& verdict) {
    return verdict >= 0 || ::read(fd, &verdict, 1) == 1;
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT
private slots:
    void staleSocketDoesNotBlockTheNextStart() {
        SingleInstance next(uniqueName("stale"));
        // A server whose process is gone leaves its socket file behind.
        const int crashed = silentServer(next.serverPath());
        QVERIFY(crashed >= 0);
        ::close(crashed);
        QVERIFY(QFile::exists(next.serverPath()));
        QCOMPARE(next.forwardToRunning(QString()), SingleInstance::Forward::NoneRunning);
        QVERIFY(next.listen());
    }

    void theSocketLivesInAPrivateFolder() {
        QTemporaryDir runtime;
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        QCOMPARE(SingleInstance::privateFolder(), runtime.path());
        QVERIFY(SingleInstance().serverPath().startsWith(runtime.path() + QLatin1Char('/')));

        // A runtime folder others may enter is not used: a 0700 folder of ours is.
        ::chmod(QFile::encodeName(runtime.path()).constData(), 0755);
        const QString fallback = SingleInstance::privateFolder();
        qputenv("XDG_RUNTIME_DIR", saved);
        QVERIFY(fallback != runtime.path());
        struct stat info {};
        QCOMPARE(::lstat(QFile::encodeName(fallback).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 0777), 0700);
        QCOMPARE(info.st_uid, ::geteuid());
    }

    // The first instance handles each forwarded file after the socket's handler has
    // returned, one at a time: here the receiver runs a nested event loop (as a modal
    // dialog does) in which the second start's process exits and its socket goes away.
    // Real second starts, many times.
    void forwardedRequestsFromRealProcessesSurviveADialog() {
        SingleInstance first(uniqueName("dialog"));
        QVERIFY(first.listen());
        QStringList handled;
        int depth = 0;
        int deepest = 0;
        connect(&first, &SingleInstance::activationRequested, this, [&](const QString& message) {
            deepest = std::max(deepest, ++depth);
            QEventLoop dialog;
            QTimer::singleShot(150, &dialog, &QEventLoop::quit);
            dialog.exec();
            handled.append(message);
            --depth;
        });
        constexpr int starts = 20;
        QList<QProcess*> children;
        for (int i = 0; i < starts; ++i) {
            auto* child = new QProcess(this);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QLatin1String(forwardServerVariable), first.serverPath());
            environment.insert(QLatin1String(forwardMessageVariable),
                               QStringLiteral("day%1.dts").arg(i));
            child->setProcessEnvironment(environment);
            child->start(QCoreApplication::applicationFilePath(), {});
            children.append(child);
            if (i % 4 == 3)
                QTest::qWait(100); // some arrive while a dialog is open, some together
        }
        for (QProcess* child : children) {
            QTRY_VERIFY_WITH_TIMEOUT(child->state() == QProcess::NotRunning, 20000);
            QCOMPARE(child->exitStatus(), QProcess::NormalExit);
            QCOMPARE(child->exitCode(), int(SingleInstance::Forward::Forwarded));
        }
        QTRY_COMPARE_WITH_TIMEOUT(handled.size(), starts, 20000);
        QCOMPARE(deepest, 1);
        handled.sort();
        QStringList expected;
        for (int i = 0; i < starts; ++i)
            expected.append(QStringLiteral("day%1.dts").arg(i));
        expected.sort();
        QCOMPARE(handled, expected);
    }

    void aRunningInstanceThatDoesNotAnswerIsReported() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("hung.socket"));
        const int fd = silentServer(path);
        QVERIFY(fd >= 0);
        SingleInstance second(path);
        QCOMPARE(second.forwardToRunning(QStringLiteral("/home/u/day.dts")),
                 SingleInstance::Forward::NotAnswering);
        ::close(fd);
    }

    // Peers that send nothing, send a request in pieces, or never end their line: the
    // running program serves the others meanwhile and cuts the idle and endless ones off.
    void slowAndBrokenPeersDoNotHoldTheRunningProgram() {
        SingleInstance first(uniqueName("peers"));
        QVERIFY(first.listen());
        QSignalSpy spy(&first, &SingleInstance::activationRequested);
        const int silent = rawPeer(first.serverPath());
        const int endless = rawPeer(first.serverPath());
        const int pieces = rawPeer(first.serverPath());
        QVERIFY(silent >= 0 && endless >= 0 && pieces >= 0);

        sendAll(endless, QByteArray(100 * 1024, 'x'));
        sendAll(pieces, "/home/u/da");
        QTest::qWait(100); // the first piece is read alone
        sendAll(pieces, "y.dts\n");
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("/home/u/day.dts"));
        QByteArray answer;
        QTRY_VERIFY(hungUp(pieces, answer));
        QCOMPARE(answer, QByteArray("ok\n"));

        QByteArray endlessAnswer;
        QTRY_VERIFY(hungUp(endless, endlessAnswer));
        QByteArray silentAnswer;
        QTRY_VERIFY(hungUp(silent, silentAnswer));
        QVERIFY(endlessAnswer.isEmpty() && silentAnswer.isEmpty());
        QCOMPARE(spy.count(), 1);
        for (const int fd : {silent, endless, pieces})
            ::close(fd);
    }

    // Another local user can neither send requests to the socket nor receive the paths a
    // second start would send.
    void aPeerOfAnotherUserIsNotTrusted() {
        if (::geteuid() != 0)
            QSKIP("needs root to act as a second user");
        QTemporaryDir folder;
        ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
        const QString path = folder.filePath(QStringLiteral("open.socket"));
        SingleInstance first(path);
        QVERIFY(first.listen());
        ::chmod(QFile::encodeName(path).constData(), 0777);
        QSignalSpy spy(&first, &SingleInstance::activationRequested);

        const QByteArray name = QFile::encodeName(path);
        const int sender = forkAsOtherUser([&] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
                return 4;
            [[maybe_unused]] const ssize_t sent = ::send(fd, "/tmp/evil.dts\n", 14, MSG_NOSIGNAL);
            char answer[4] = {};
            // An answer would mean the request was taken.
            return ::read(fd, answer, sizeof answer) > 0 ? 1 : 0;
        });
        char verdict = -1;
        QTRY_VERIFY(verdictArrived(sender, verdict));
        ::close(sender);
        QCOMPARE(int(verdict), 0);
        QTest::qWait(50);
        QCOMPARE(spy.count(), 0);

        // The other way round: a socket that another user serves is told nothing.
        ::chmod(QFile::encodeName(folder.path()).constData(), 01777);
        const QString squatted = folder.filePath(QStringLiteral("squatted.socket"));
        sockaddr_un squattedAddress{};
        squattedAddress.sun_family = AF_UNIX;
        const QByteArray squattedName = QFile::encodeName(squatted);
        std::memcpy(squattedAddress.sun_path, squattedName.constData(),
                    size_t(squattedName.size()));
        // Listens as the other user, reads whatever comes and answers.
        const int server = forkAsOtherUser([&] {
            const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::bind(listener, reinterpret_cast<sockaddr*>(&squattedAddress),
                       sizeof squattedAddress) != 0 ||
                ::listen(listener, 4) != 0)
                return 4;
            const int peer = ::accept(listener, nullptr, nullptr);
            char bytes[256] = {};
            const ssize_t got = ::read(peer, bytes, sizeof bytes);
            [[maybe_unused]] const ssize_t sent = ::send(peer, "ok\n", 3, MSG_NOSIGNAL);
            return got > 0 ? 1 : 0; // 1: a path reached the other user
        });
        QTRY_VERIFY(QFile::exists(squatted));
        SingleInstance second(squatted);
        QCOMPARE(second.forwardToRunning(QStringLiteral("/home/u/private.dts")),
                 SingleInstance::Forward::NotAnswering);
        verdict = -1;
        QTRY_VERIFY(verdictArrived(server, verdict));
        ::close(server);
        QCOMPARE(int(verdict), 0);
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(forwardServerVariable))
        return forwardAndExit();
    SingleInstanceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "single_instance_test.moc"
