// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

// A non-blocking AF_UNIX stream socket of the single-instance handshake, closed with this
// object. Plain system calls keep Qt Network (and the libraries it brings) off the start.
class UnixSocket {
public:
    enum class Connect { Connected, NobodyListens, Busy };
    enum class Read { Open, Ended };

    UnixSocket() = default;
    ~UnixSocket();
    UnixSocket(UnixSocket&& other) noexcept;
    UnixSocket& operator=(UnixSocket&& other) noexcept;
    UnixSocket(const UnixSocket&) = delete;
    UnixSocket& operator=(const UnixSocket&) = delete;

    // Connects to the socket file at path. NobodyListens when there is no such socket or
    // nothing listens on it (a stale file); Busy when a listener's queue stays full until
    // the deadline (it is alive but does not accept).
    static UnixSocket connectTo(const QString& path, QDeadlineTimer deadline, Connect& result);
    // Listens at path, a socket file only its owner may use; closed when that fails.
    static UnixSocket listenAt(const QString& path);
    // The next connection waiting on a listening socket; closed when none waits.
    UnixSocket accept() const;

    bool isOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }
    void close();

    // The process at the other end runs as this user.
    bool peerIsThisUser() const;
    // Appends what has arrived, without waiting, until buffer holds limit bytes; Ended at
    // the end of the stream or an error.
    Read readAvailable(QByteArray& buffer, qsizetype limit) const;
    // Sends all of bytes, waiting for room until the deadline.
    bool writeAll(const QByteArray& bytes, QDeadlineTimer deadline) const;
    // Waits until something (or the end of the stream) can be read.
    bool waitReadable(QDeadlineTimer deadline) const;

private:
    explicit UnixSocket(int descriptor) : descriptor_(descriptor) {}
    bool waitFor(short events, QDeadlineTimer deadline) const;

    int descriptor_ = -1;
};
