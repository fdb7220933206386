// SPDX-License-Identifier: GPL-3.0-or-later
#include "single_instance.h"

#include "instance_request.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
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

} // namespace

SingleInstance::SingleInstance(QString serverName, QObject* parent) : QObject(parent) {
    if (serverName.isEmpty())
        serverName = defaultServerName();
    const QString folder = privateFolder();
    serverPath_ = serverName.startsWith(QLatin1Char('/')) || folder.isEmpty()
                      ? serverName
                      : folder + QLatin1Char('/') + serverName;
}

SingleInstance::~SingleInstance() {
    if (!listener_.isOpen())
        return;
    listenerNotifier_.reset();
    listener_.close();
    // The socket file goes with the instance; the next start finds nobody and takes over.
    QFile::remove(serverPath_);
}

QString SingleInstance::defaultServerName() {
    return QStringLiteral("Tidemark.socket");
}

QString SingleInstance::privateFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return isPrivateFolder(runtime) ? runtime : fallbackFolder();
}

SingleInstance::Forward SingleInstance::forwardToRunning(const QString& message) {
    UnixSocket::Connect connected;
    const UnixSocket socket =
        UnixSocket::connectTo(serverPath_, QDeadlineTimer(connectTimeoutMs), connected);
    if (connected == UnixSocket::Connect::Busy)
        return Forward::NotAnswering;
    if (connected == UnixSocket::Connect::NobodyListens)
        return Forward::NoneRunning;
    // A file name is never told to a socket of another user.
    if (!socket.peerIsThisUser())
        return Forward::NotAnswering;
    const QDeadlineTimer deadline(messageTimeoutMs);
    if (!socket.writeAll(message.toUtf8() + '\n', deadline))
        return Forward::NotAnswering;
    // Wait for the first instance to acknowledge so the request is not lost when this
    // process exits at once.
    QByteArray answer;
    while (!answer.contains('\n') && socket.waitReadable(deadline)) {
        if (socket.readAvailable(answer, 64) == UnixSocket::Read::Ended)
            break;
    }
    return answer.contains('\n') ? Forward::Forwarded : Forward::NotAnswering;
}

bool SingleInstance::listen() {
    if (serverPath_.isEmpty())
        return false;
    // Two simultaneous starts: only the holder of the lock may claim the socket name.
    startLock_ = std::make_unique<QLockFile>(serverPath_ + QStringLiteral(".lock"));
    startLock_->setStaleLockTime(0);
    if (!startLock_->tryLock(messageTimeoutMs))
        return false;
    // Never replace a live server: only a socket that nobody listens on is stale.
    UnixSocket::Connect probe;
    if (UnixSocket::connectTo(serverPath_, QDeadlineTimer(connectTimeoutMs), probe).isOpen() ||
        probe == UnixSocket::Connect::Busy)
        return false;
    QFile::remove(serverPath_);
    listener_ = UnixSocket::listenAt(serverPath_);
    if (!listener_.isOpen())
        return false;
    listenerNotifier_ =
        std::make_unique<QSocketNotifier>(listener_.descriptor(), QSocketNotifier::Read);
    connect(listenerNotifier_.get(), &QSocketNotifier::activated, this,
            &SingleInstance::acceptRequests);
    return true;
}

void SingleInstance::acceptRequests() {
    for (UnixSocket peer = listener_.accept(); peer.isOpen(); peer = listener_.accept()) {
        if (!peer.peerIsThisUser())
            continue; // closed unanswered
        auto* request = new InstanceRequest(std::move(peer), messageTimeoutMs, this);
        connect(request, &InstanceRequest::finished, request, &QObject::deleteLater);
        connect(request, &InstanceRequest::received, this, [this](const QString& message) {
            pending_.append(message);
            // Never from inside the socket's own handler: the receiver may open a dialog
            // whose event loop would see this connection again.
            QTimer::singleShot(0, this, &SingleInstance::deliverPending);
        });
    }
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
