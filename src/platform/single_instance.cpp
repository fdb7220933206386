#include "single_instance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTimer>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int connectTimeoutMs = 500;
constexpr int messageTimeoutMs = 2000;

// A folder that only this user can enter: ours, no link, no access for others.
bool isPrivateFolder(const QString& path) {
    struct stat info {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &info) == 0 &&
           S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

QString fallbackFolder() {
    const QString path = QDir::tempPath() + QStringLiteral("/tidemark-%1").arg(::geteuid());
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    return isPrivateFolder(path) ? path : QString();
}

// The other end of the socket runs as this user.
bool peerIsThisUser(qintptr descriptor) {
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    return descriptor >= 0 &&
           ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == ::geteuid();
}

} // namespace

SingleInstance::SingleInstance(QString serverName, QObject* parent) : QObject(parent) {
    if (serverName.isEmpty())
        serverName = defaultServerName();
    const QString folder = privateFolder();
    serverPath_ = serverName.startsWith(QLatin1Char('/')) || folder.isEmpty()
                      ? serverName
                      : folder + QLatin1Char('/') + serverName;
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection())
            readConnection(socket);
    });
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultServerName() {
    return QStringLiteral("Tidemark.socket");
}

QString SingleInstance::privateFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return isPrivateFolder(runtime) ? runtime : fallbackFolder();
}

SingleInstance::Forward SingleInstance::forwardToRunning(const QString& message) {
    QLocalSocket socket;
    socket.connectToServer(serverPath_);
    if (!socket.waitForConnected(connectTimeoutMs))
        return Forward::NoneRunning;
    // A file name is never told to a socket of another user.
    if (!peerIsThisUser(socket.socketDescriptor())) {
        socket.abort();
        return Forward::NotAnswering;
    }
    socket.write(message.toUtf8() + '\n');
    socket.waitForBytesWritten(messageTimeoutMs);
    // Wait for the first instance to acknowledge so the request is not lost when this
    // process exits at once.
    bool answered = socket.canReadLine();
    while (!answered && socket.waitForReadyRead(messageTimeoutMs))
        answered = socket.canReadLine();
    socket.disconnectFromServer();
    return answered ? Forward::Forwarded : Forward::NotAnswering;
}

bool SingleInstance::listen() {
    if (serverPath_.isEmpty())
        return false;
    // Two simultaneous starts: only the holder of the lock may claim the socket name.
    startLock_ = std::make_unique<QLockFile>(serverPath_ + QStringLiteral(".lock"));
    startLock_->setStaleLockTime(0);
    if (!startLock_->tryLock(messageTimeoutMs))
        return false;
    // Never replace a live server: only a socket that nobody answers is stale.
    QLocalSocket probe;
    probe.connectToServer(serverPath_);
    if (probe.waitForConnected(connectTimeoutMs))
        return false;
    QLocalServer::removeServer(serverPath_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    return server_.listen(serverPath_);
}

void SingleInstance::readConnection(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!peerIsThisUser(socket->socketDescriptor())) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine())
            return;
        const QString message = QString::fromUtf8(socket->readLine()).trimmed();
        socket->write("ok\n");
        socket->flush();
        pending_.append(message);
        // Never from inside the socket's own signal: the receiver may open a dialog whose
        // event loop sees this socket disconnect and deletes it.
        QTimer::singleShot(0, this, &SingleInstance::deliverPending);
    });
}

// One request at a time, in order: a request that comes while a dialog of the previous
// one is open waits until that one is handled.
void SingleInstance::deliverPending() {
    if (delivering_)
        return;
    delivering_ = true;
    while (!pending_.isEmpty())
        emit activationRequested(pending_.takeFirst());
    delivering_ = false;
}
