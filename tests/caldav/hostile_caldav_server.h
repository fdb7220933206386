// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// hostile_caldav_server.py, started on 127.0.0.1 with one way of misbehaving and stopped
// with the object; what it was asked, on its calendar port and elsewhere, is read back.
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

class HostileServer {
public:
    explicit HostileServer(const QString& mode) {
        m_process.start(QStringLiteral("python3"),
                        {QStringLiteral(HOSTILE_SERVER_SCRIPT), mode, logPath()});
        QByteArray line;
        while (!line.contains('\n') && m_process.waitForReadyRead(30000))
            line += m_process.readAllStandardOutput();
        const QList<QByteArray> ports = line.trimmed().split(' ');
        if (ports.size() == 2) {
            m_port = ports[0].toInt();
            m_elsewherePort = ports[1].toInt();
        }
    }
    ~HostileServer() {
        m_process.kill();
        m_process.waitForFinished(30000);
    }

    bool started() const { return m_port > 0 && m_elsewherePort > 0; }
    QString calendar() const { return QStringLiteral("http://127.0.0.1:%1/cal/").arg(m_port); }
    // "PORT METHOD PATH AUTH" of every request the server had, on either port.
    QStringList requests() const {
        QFile log(logPath());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    QStringList requestsElsewhere() const {
        QStringList elsewhere;
        const QString prefix = QString::number(m_elsewherePort) + QLatin1Char(' ');
        for (const QString& request : requests())
            if (request.startsWith(prefix))
                elsewhere.append(request);
        return elsewhere;
    }

private:
    QString logPath() const { return m_dir.filePath(QStringLiteral("requests.log")); }

    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
    int m_elsewherePort = 0;
};
