// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "unix_socket.h"

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QSocketNotifier;

// One Tidemark per user: the first start listens on a socket in the user's private runtime
// folder; a later start hands its request (raise the window, maybe open a file) to the
// first and exits. Both sides talk only to a peer of the same user.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Forward { NoneRunning, Forwarded, NotAnswering };

    // serverName defaults to a socket in privateFolder(); tests pass their own (a name
    // without a folder goes into privateFolder()).
    explicit SingleInstance(QString serverName = QString(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // Sends message to a running instance. Forwarded when one took it (the caller then
    // exits); NotAnswering when one holds the socket but does not answer (stopped or
    // hung) or is another user's; NoneRunning otherwise.
    Forward forwardToRunning(const QString& message);
    // Starts listening as the first instance; removes a socket left by a crashed one.
    bool listen();

    QString serverPath() const { return serverPath_; }
    static QString defaultServerName();
    // $XDG_RUNTIME_DIR when it is a folder of this user that nobody else may enter, else
    // a 0700 folder of ours in the temporary folder; empty when neither can be had.
    static QString privateFolder();

signals:
    // A later start asked to be shown; message is what it forwarded (may be empty). Sent
    // from the event loop, one at a time, after the socket's own handler has returned: a
    // receiver may open dialogs.
    void activationRequested(const QString& message);

private:
    void acceptRequests();
    void deliverPending();

    QString serverPath_;
    UnixSocket listener_;
    std::unique_ptr<QSocketNotifier> listenerNotifier_;
    std::unique_ptr<QLockFile> startLock_;
    QStringList pending_;
    bool delivering_ = false;
};
