// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "unix_socket.h"

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

// One later start's request to the running instance, read from the event loop: a line of
// UTF-8 text, answered with "ok". A peer that sends no whole line in time, or far more
// than a file name, is cut off; the running program never waits for it.
class InstanceRequest : public QObject {
    Q_OBJECT
public:
    InstanceRequest(UnixSocket socket, int timeoutMs, QObject* parent);

signals:
    // The request's text, trimmed; the connection is answered and closed by then.
    void received(const QString& message);
    // The connection is over, with or without a request; the object may be deleted.
    void finished();

private:
    void readMore();
    void end();

    UnixSocket socket_;
    // After the socket: it lets go of the descriptor before that is closed.
    QSocketNotifier notifier_;
    QTimer timeout_;
    QByteArray buffer_;
};
