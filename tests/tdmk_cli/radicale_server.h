#pragma once

// A throwaway Radicale for tests: a free local port, a temporary storage folder and one
// htpasswd user, started and stopped with the object.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>

class RadicaleServer {
public:
    static constexpr const char* user = "alice";
    static constexpr const char* password = "pw-7f3k";

    // Starts the server; a gtest failure when it cannot.
    void start() {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("radicale")).isEmpty())
            << "radicale is missing; run scripts/setup.sh";
        QTcpServer probe; // a free port, handed to the server
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        QFile users(dir_.filePath(QStringLiteral("users")));
        ASSERT_TRUE(users.open(QIODevice::WriteOnly));
        users.write(QByteArray(user) + ':' + password + '\n');
        users.close();
        QFile config(dir_.filePath(QStringLiteral("config")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral("[server]\nhosts = 127.0.0.1:%1\n"
                                    "[auth]\ntype = htpasswd\nhtpasswd_filename = %2\n"
                                    "htpasswd_encryption = plain\n"
                                    "[storage]\nfilesystem_folder = %3\n"
                                    "[rights]\ntype = owner_only\n[logging]\nlevel = info\n")
                         .arg(port)
                         .arg(users.fileName(), dir_.filePath(QStringLiteral("collections")))
                         .toUtf8());
        config.close();
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(QStringLiteral("radicale"), {QStringLiteral("--config"), config.fileName()});
        // Ready when it says so; every wait returns on new output, not after a fixed time.
        QByteArray log;
        while (!log.contains("Radicale server ready") && process_.state() != QProcess::NotRunning &&
               process_.waitForReadyRead(60000))
            log += process_.readAll();
        ASSERT_TRUE(log.contains("Radicale server ready")) << log.toStdString();
        base_ = QStringLiteral("http://127.0.0.1:%1/%2/").arg(port).arg(QLatin1String(user));
    }
    ~RadicaleServer() {
        process_.terminate();
        process_.waitForFinished(30000);
    }

    // The user's collection: "http://127.0.0.1:PORT/alice/".
    QString base() const { return base_; }

private:
    QTemporaryDir dir_;
    QProcess process_;
    QString base_;
};
