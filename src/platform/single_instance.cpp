#include "single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace {

constexpr int connectTimeoutMs = 500;
constexpr int messageTimeoutMs = 2000;

} // namespace

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent),
      serverName_(serverName.isEmpty() ? defaultServerName() : std::move(serverName)) {
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection())
            readConnection(socket);
    });
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultServerName() {
    return QStringLiteral("Tidemark-%1").arg(getuid());
}

bool SingleInstance::forwardToRunning(const QString& message) {
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(connectTimeoutMs))
        return false;
    socket.write(message.toUtf8() + '\n');
    socket.waitForBytesWritten(messageTimeoutMs);
    // Wait for the first instance to acknowledge so the request is not lost when this
    // process exits at once.
    socket.waitForReadyRead(messageTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen() {
    // Two simultaneous starts: only the holder of the lock may claim the socket name.
    const QString lockPath =
        QDir::tempPath() + QLatin1Char('/') + serverName_ + QStringLiteral(".lock");
    startLock_ = std::make_unique<QLockFile>(lockPath);
    startLock_->setStaleLockTime(0);
    if (!startLock_->tryLock(messageTimeoutMs))
        return false;
    // Never replace a live server: only a socket that nobody answers is stale.
    QLocalSocket probe;
    probe.connectToServer(serverName_);
    if (probe.waitForConnected(connectTimeoutMs))
        return false;
    QLocalServer::removeServer(serverName_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    return server_.listen(serverName_);
}

void SingleInstance::readConnection(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine())
            return;
        const QString message = QString::fromUtf8(socket->readLine()).trimmed();
        socket->write("ok\n");
        socket->flush();
        emit activationRequested(message);
    });
}
