// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A throwaway Radicale for tests: a free local port, a temporary storage folder and one
// htpasswd user, started and stopped with the object.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>

struct ProcessOutcome {
    int status = -1;
    QString out;
    QString err;
};

// Runs `program` to its end with TDMK_CALDAV_PASSWORD set to `password` (unset when empty).
inline ProcessOutcome runProcess(const QString& program, const QStringList& args,
                                 const QString& password = QString()) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("TDMK_CALDAV_PASSWORD"));
    if (!password.isEmpty())
        env.insert(QStringLiteral("TDMK_CALDAV_PASSWORD"), password);
    process.setProcessEnvironment(env);
    process.start(program, args);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// curl's arguments for a REPORT of every object of `calendar` with its data.
inline QStringList readAllArguments(const QString& calendar) {
    return {QStringLiteral("-X"),
            QStringLiteral("REPORT"),
            QStringLiteral("-H"),
            QStringLiteral("Depth: 1"),
            QStringLiteral("-H"),
            QStringLiteral("Content-Type: application/xml"),
            QStringLiteral("--data"),
            QStringLiteral("<C:calendar-query xmlns:D=\"DAV:\" "
                           "xmlns:C=\"urn:ietf:params:xml:ns:caldav\"><D:prop><C:calendar-data/>"
                           "</D:prop><C:filter><C:comp-filter name=\"VCALENDAR\"/></C:filter>"
                           "</C:calendar-query>"),
            calendar};
}

class RadicaleServer {
public:
    static constexpr const char* user = "alice";
    static constexpr const char* password = "pw-7f3k";

    // Starts the server (over https with a self-signed certificate when `tls`) and makes the
    // user's calendar "day" with curl, the second client; a gtest failure when it cannot.
    void start(bool tls = false) {
        tls_ = tls;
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
        QString server = QStringLiteral("[server]\nhosts = 127.0.0.1:%1\n").arg(port);
        if (tls) {
            const QString key = dir_.filePath(QStringLiteral("key.pem"));
            const QString certificate = dir_.filePath(QStringLiteral("certificate.pem"));
            const ProcessOutcome made = runProcess(
                QStringLiteral("openssl"),
                {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                 QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                 QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                 QStringLiteral("-keyout"), key, QStringLiteral("-out"), certificate});
            ASSERT_EQ(made.status, 0) << made.err.toStdString();
            server +=
                QStringLiteral("ssl = True\ncertificate = %1\nkey = %2\n").arg(certificate, key);
        }
        QFile config(dir_.filePath(QStringLiteral("config")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(
            (server + QStringLiteral("[auth]\ntype = htpasswd\nhtpasswd_filename = %1\n"
                                     "htpasswd_encryption = plain\n"
                                     "[storage]\nfilesystem_folder = %2\n"
                                     "[rights]\ntype = owner_only\n"
                                     "[logging]\nlevel = info\n")
                          .arg(users.fileName(), dir_.filePath(QStringLiteral("collections"))))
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
        base_ = QStringLiteral("%1://127.0.0.1:%2/%3/")
                    .arg(tls ? QStringLiteral("https") : QStringLiteral("http"))
                    .arg(port)
                    .arg(QLatin1String(user));
        const ProcessOutcome made =
            curl({QStringLiteral("-X"), QStringLiteral("MKCALENDAR"), calendar()});
        ASSERT_EQ(made.status, 0) << made.err.toStdString();
    }

    // curl as the user.
    ProcessOutcome curl(const QStringList& args) const {
        return runProcess(
            QStringLiteral("curl"),
            QStringList{QString::fromLatin1(tls_ ? "-skf" : "-sf"), QStringLiteral("-u"),
                        QLatin1String(user) + QLatin1Char(':') + QLatin1String(password)} +
                args);
    }
    // Every object of the calendar as a second client reads it (a REPORT of all its data).
    QString readBack() const {
        const ProcessOutcome r = curl(readAllArguments(calendar()));
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        return r.out;
    }
    ~RadicaleServer() {
        process_.terminate();
        process_.waitForFinished(30000);
    }

    // The user's collection: "http://127.0.0.1:PORT/alice/".
    QString base() const { return base_; }
    // The calendar start() made in it.
    QString calendar() const { return base_ + QStringLiteral("day/"); }
    // The self-signed certificate of a server started with tls (PEM).
    QString certificatePath() const { return dir_.filePath(QStringLiteral("certificate.pem")); }

private:
    QTemporaryDir dir_;
    QProcess process_;
    QString base_;
    bool tls_ = false;
};
