// SPDX-License-Identifier: GPL-3.0-or-later
#include "unix_socket.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

// Wraps one descriptor, -1 meaning closed, whose calls return at once or wait no longer than the
// caller's deadline. One side uses listenAt() and accept(), the other connectTo(); after that
// writeAll() and readAvailable() carry the bytes. Failures come back as a closed socket, a result
// value or false.
constexpr int socketType = SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC;

// False when the path does not fit an address (the system's limit is about 100 bytes).
bool toAddress(const QString& path, sockaddr_un& address) {
    const QByteArray name = QFile::encodeName(path);
    // The equal case is refused too, to keep room for the final zero, which comes from the
    // caller's zeroed address: with Linux's 108 bytes, a name of 107 fits.
    if (name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

const sockaddr* asSocketAddress(const sockaddr_un& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

} // namespace

UnixSocket::~UnixSocket() {
    close();
}

UnixSocket::UnixSocket(UnixSocket&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

UnixSocket& UnixSocket::operator=(UnixSocket&& other) noexcept {
    // Without this test, assigning a socket to itself would close its own descriptor.
    if (this != &other) {
        close();
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

void UnixSocket::close() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
}

UnixSocket UnixSocket::connectTo(const QString& path, QDeadlineTimer deadline, Connect& result) {
    // The early returns below rely on this default, so an unusable path also counts as nobody
    // listening.
    result = Connect::NobodyListens;
    sockaddr_un address{};
    if (!toAddress(path, address))
        return {};
    UnixSocket socket(::socket(AF_UNIX, socketType, 0));
    if (!socket.isOpen())
        return {};
    for (;;) {
        if (::connect(socket.descriptor_, asSocketAddress(address), sizeof address) == 0) {
            result = Connect::Connected;
            return socket;
        }
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error == EINPROGRESS) {
            int pending = 0;
            socklen_t size = sizeof pending;
            // POLLOUT says only that the attempt is over; SO_ERROR holds how it ended.
            if (socket.waitFor(POLLOUT, deadline) &&
                ::getsockopt(socket.descriptor_, SOL_SOCKET, SO_ERROR, &pending, &size) == 0 &&
                pending == 0) {
                result = Connect::Connected;
                return socket;
            }
            result = Connect::Busy;
            return {};
        }
        // A full queue of a listener that is alive: it may take us in a moment.
        if (error != EAGAIN)
            return {};
        // Polling this socket would not tell of room in the listener's queue, so connect() is
        // repeated every 10 ms. The deadline is tested after an attempt, so even an expired one
        // gets one try.
        if (deadline.hasExpired()) {
            result = Connect::Busy;
            return {};
        }
        ::poll(nullptr, 0, 10);
    }
}

UnixSocket UnixSocket::listenAt(const QString& path) {
    sockaddr_un address{};
    if (!toAddress(path, address))
        return {};
    UnixSocket socket(::socket(AF_UNIX, socketType, 0));
    // bind() fails when the path already exists, even as a stale file; that file is not ours to
    // unlink here.
    if (!socket.isOpen() ||
        ::bind(socket.descriptor_, asSocketAddress(address), sizeof address) != 0)
        return {};
    // The mode is narrowed before listen(), because until then connecting is refused to everyone.
    // On failure the file must be unlinked, as closing the descriptor leaves it behind.
    if (::chmod(address.sun_path, 0600) != 0 || ::listen(socket.descriptor_, SOMAXCONN) != 0) {
        ::unlink(address.sun_path);
        return {};
    }
    return socket;
}

UnixSocket UnixSocket::accept() const {
    for (;;) {
        const int peer = ::accept4(descriptor_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        // A failure passes -1 on, which makes a closed socket.
        if (peer >= 0 || errno != EINTR)
            return UnixSocket(peer);
    }
}

bool UnixSocket::peerIsThisUser() const {
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    return isOpen() &&
           ::getsockopt(descriptor_, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == ::geteuid();
}

UnixSocket::Read UnixSocket::readAvailable(QByteArray& buffer, qsizetype limit) const {
    char chunk[4096];
    // The limit ends the loop but does not cut a chunk: with a limit of 5000, a buffer holding
    // 4096 bytes can still grow to 8192.
    while (buffer.size() < limit) {
        const ssize_t got = ::recv(descriptor_, chunk, sizeof chunk, 0);
        if (got > 0) {
            buffer.append(chunk, got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // A result of 0 is the peer's orderly end of stream; only an empty queue leaves it open.
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? Read::Open : Read::Ended;
    }
    return Read::Open;
}

bool UnixSocket::writeAll(const QByteArray& bytes, QDeadlineTimer deadline) const {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        // Without MSG_NOSIGNAL, writing to a peer that has gone would raise SIGPIPE, which ends
        // the process by default.
        const ssize_t done = ::send(descriptor_, bytes.constData() + sent,
                                    size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (done > 0)
            sent += done;
        else if (done < 0 && errno == EINTR)
            continue;
        else if (done < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(POLLOUT, deadline))
                return false;
        } else
            return false;
    }
    return true;
}

bool UnixSocket::waitReadable(QDeadlineTimer deadline) const {
    return waitFor(POLLIN, deadline);
}

bool UnixSocket::waitFor(short events, QDeadlineTimer deadline) const {
    pollfd watched{descriptor_, events, 0};
    for (;;) {
        // The remaining time is taken anew each turn, so signals do not lengthen the wait. A
        // deadline that never expires gives -1, which poll() takes as no limit.
        const int ready = ::poll(&watched, 1, int(deadline.remainingTime()));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}
