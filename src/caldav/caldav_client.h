// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// A CalDAV calendar (RFC 4791) over HTTP(S), one request at a time. Certificates are
// checked as Qt checks them; a password is sent over plain http only to this computer.
class CalDavClient {
public:
    // One calendar object: where it lives, its UID and its iCalendar text.
    struct Object {
        QString href;
        QString uid;
        QByteArray data;
    };

    CalDavClient(const QUrl& calendar, const QString& user, const QString& password);

    // Empty when the client may talk to the calendar, else why not.
    QString refusal() const;
    // The text of the last failure: the server's refusal, an unreachable host, ...
    QString lastError() const { return error_; }

    // The objects with an event between the day before `date` and the day after (floating
    // times and the zones of the world included); none after a failure.
    std::optional<QList<Object>> eventsAround(QDate date);
    // Stores `data` at `href` (a path on the server, or a name inside the calendar).
    bool put(const QString& href, const QByteArray& data);
    bool remove(const QString& href);
    // The responses of a multistatus answer that hold calendar data.
    static QList<Object> objectsOf(const QByteArray& xml);

    // The URL of `href`.
    QUrl resolve(const QString& href) const;

private:
    struct Reply {
        int status = 0;
        QByteArray body;
    };
    std::optional<Reply> send(const QByteArray& method, const QUrl& url, const QByteArray& body,
                              const QByteArray& contentType, int depth = -1);
    bool expect(const std::optional<Reply>& reply, std::initializer_list<int> ok,
                const QString& what);

    QUrl calendar_;
    QString user_;
    QString password_;
    QString error_;
};
