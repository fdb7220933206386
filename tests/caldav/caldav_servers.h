// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real CalDAV servers the calendar tests run against (Radicale and Xandikos), each a
// throwaway one on a free local port, behind one face: where its principal, calendar home,
// calendar and address book are, and curl as the second client.
#include "radicale_server.h"

#include <QRegularExpression>

#include <memory>

class CalDavServer {
public:
    virtual ~CalDavServer() = default;
    // A gtest failure when it cannot start.
    virtual void start() = 0;
    // Empty when the server asks for no password.
    virtual QString user() const = 0;
    virtual QString password() const = 0;
    virtual QString root() const = 0;
    virtual QString principal() const = 0;
    virtual QString calendarHome() const = 0;
    virtual QString calendar() const = 0;
    // Makes an address book (once) and answers its address.
    virtual QString addressBook() = 0;
    virtual ProcessOutcome curl(const QStringList& args) const = 0;

    // Every object of the calendar as the second client reads it.
    QString readBack() const {
        const ProcessOutcome r = curl(readAllArguments(calendar()));
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        return r.out;
    }
    // The hrefs of `collection` and its members (a PROPFIND of depth 1), sorted.
    QStringList members(const QString& collection) const {
        const ProcessOutcome r =
            curl({QStringLiteral("-X"), QStringLiteral("PROPFIND"), QStringLiteral("-H"),
                  QStringLiteral("Depth: 1"), collection});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        static const QRegularExpression href(QStringLiteral("<(?:\\w+:)?href>([^<]*)<"));
        QStringList hrefs;
        for (auto it = href.globalMatch(r.out); it.hasNext();)
            hrefs.append(it.next().captured(1));
        hrefs.sort();
        return hrefs;
    }
    // Stores the calendar object `ics` as `name` in the calendar, as another program does.
    void putObject(const QString& name, const QByteArray& ics) const {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("object.ics")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ics);
        file.close();
        const ProcessOutcome r =
            curl({QStringLiteral("-T"), file.fileName(), QStringLiteral("-H"),
                  QStringLiteral("Content-Type: text/calendar"), calendar() + name});
        ASSERT_EQ(r.status, 0) << name.toStdString() << ": " << r.err.toStdString();
    }
};

class RadicaleUnderTest final : public CalDavServer {
public:
    void start() override { m_server.start(); }
    QString user() const override { return QLatin1String(RadicaleServer::user); }
    QString password() const override { return QLatin1String(RadicaleServer::password); }
    QString root() const override { return m_server.base().section(u'/', 0, 2) + u'/'; }
    QString principal() const override { return m_server.base(); }
    // Radicale keeps the calendars in the principal's own collection.
    QString calendarHome() const override { return m_server.base(); }
    QString calendar() const override { return m_server.calendar(); }
    QString addressBook() override {
        const QString book = m_server.base() + QStringLiteral("contacts/");
        if (!m_madeBook) {
            const ProcessOutcome made = curl(
                {QStringLiteral("-X"), QStringLiteral("MKCOL"), QStringLiteral("-H"),
                 QStringLiteral("Content-Type: application/xml"), QStringLiteral("--data"),
                 QStringLiteral("<D:mkcol xmlns:D=\"DAV:\" xmlns:R=\"urn:ietf:params:xml:ns:"
                                "carddav\"><D:set><D:prop><D:resourcetype><D:collection/>"
                                "<R:addressbook/></D:resourcetype></D:prop></D:set></D:mkcol>"),
                 book});
            EXPECT_EQ(made.status, 0) << made.err.toStdString();
            m_madeBook = true;
        }
        return book;
    }
    ProcessOutcome curl(const QStringList& args) const override { return m_server.curl(args); }

private:
    RadicaleServer m_server;
    bool m_madeBook = false;
};

// Xandikos with its default layout: the principal /user/, the calendar home
// /user/calendars/ with the calendar "calendar", the address book
// /user/contacts/addressbook/. It asks for no password.
class XandikosServer final : public CalDavServer {
public:
    ~XandikosServer() override {
        m_process.terminate();
        m_process.waitForFinished(30000);
    }
    void start() override {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xandikos")).isEmpty())
            << "xandikos is missing; run scripts/setup.sh";
        QTcpServer probe; // a free port, handed to the server
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral("xandikos"),
                        {QStringLiteral("-d"), m_dir.path(), QStringLiteral("--defaults"),
                         QStringLiteral("-l"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                         QString::number(port)});
        // Ready when it says so; every wait returns on new output, not after a fixed time.
        QByteArray log;
        while (!log.contains("Running on") && m_process.state() != QProcess::NotRunning &&
               m_process.waitForReadyRead(60000))
            log += m_process.readAll();
        ASSERT_TRUE(log.contains("Running on")) << log.toStdString();
        m_root = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    }
    QString user() const override { return {}; }
    QString password() const override { return {}; }
    QString root() const override { return m_root; }
    QString principal() const override { return m_root + QStringLiteral("user/"); }
    QString calendarHome() const override { return principal() + QStringLiteral("calendars/"); }
    QString calendar() const override { return calendarHome() + QStringLiteral("calendar/"); }
    QString addressBook() override { return principal() + QStringLiteral("contacts/addressbook/"); }
    ProcessOutcome curl(const QStringList& args) const override {
        return runProcess(QStringLiteral("curl"), QStringList{QStringLiteral("-sf")} + args);
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_root;
};

inline std::unique_ptr<CalDavServer> makeServer(const std::string& name) {
    if (name == "xandikos")
        return std::make_unique<XandikosServer>();
    return std::make_unique<RadicaleUnderTest>();
}
