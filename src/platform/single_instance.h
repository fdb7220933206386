#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

// One Tidemark per user: the first start listens on a per-user local socket; a later
// start hands its request (raise the window, maybe open a file) to the first and exits.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // serverName defaults to a per-user name; tests pass their own.
    explicit SingleInstance(QString serverName = QString(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // Sends message to a running instance. True when one answered: the caller then exits.
    bool forwardToRunning(const QString& message);
    // Starts listening as the first instance; removes a socket left by a crashed one.
    bool listen();

    static QString defaultServerName();

signals:
    // A later start asked to be shown; message is what it forwarded (may be empty).
    void activationRequested(const QString& message);

private:
    void readConnection(QLocalSocket* socket);

    QString serverName_;
    QLocalServer server_;
    std::unique_ptr<QLockFile> startLock_;
};
