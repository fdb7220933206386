// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "caldav_resources.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <atomic>
#include <optional>

// A CalDAV calendar (RFC 4791) over HTTP(S), one request at a time. Certificates are
// checked as Qt checks them; a password is sent over plain http only to this computer, and
// only ever to the calendar's own server (its scheme, host and port). Every request has a
// deadline (TDMK_CALDAV_TIMEOUT seconds, 30 by default) and every answer a size limit.
class CalDavClient {
public:
    // One calendar object: where it lives, its UID and its iCalendar text.
    struct Object {
        QString href;
        QString uid;
        QByteArray data;
    };

    static constexpr qsizetype answerLimitMiB = 4;
    // The responses of a multistatus answer that hold calendar data; none (and why in
    // `error`) when it is not XML.
    static std::optional<QList<Object>> objectsOf(const QByteArray& xml, QString& error);

    CalDavClient(const QUrl& calendar, const QString& user, const QString& password);

    // The request under way ends, as cancelled, once `cancelled` is true; it may be set
    // from another thread.
    void setCancelFlag(const std::atomic_bool* cancelled) { m_cancelled = cancelled; }
    // Whether the last failure was that cancel rather than the server's.
    bool wasCancelled() const { return m_cancelled != nullptr && *m_cancelled; }

    // Empty when the client may talk to the calendar, else why not.
    QString refusal() const;
    // The text of the last failure: the server's refusal, an unreachable host, ...
    QString lastError() const { return m_error; }

    // Whether the address is a calendar that takes events; else false with `lastError`
    // naming what it is (a principal, a calendar home, an address book, ...).
    bool checkCalendar();
    // The objects with an event between the day before `date` and the day after (floating
    // times and the zones of the world included), and every repeating event (not every
    // server expands repetitions in a time range: they are expanded here); none after a
    // failure. Objects the answer places on another server are left out: they are not this
    // calendar's to change.
    std::optional<QList<Object>> eventsAround(QDate date);
    // What a PROPFIND of `url` (on the calendar's own server) with `depth` tells; none
    // after a failure.
    std::optional<QList<DavResource>> resourcesAt(const QUrl& url, int depth);
    // Stores `data` at `href` (a path on the server, or a name inside the calendar).
    bool put(const QString& href, const QByteArray& data);
    bool remove(const QString& href);

    // The URL of `href`.
    QUrl resolve(const QString& href) const;

    // Certificates to trust beside the system's and those of SSL_CERT_FILE and SSL_CERT_DIR
    // (a home server's own); the server's certificate is verified against all of them.
    void addTrustedCertificates(const QList<QSslCertificate>& certificates);

private:
    struct Reply {
        int status = 0;
        QByteArray body;
        QUrl location;
    };
    std::optional<Reply> send(const QByteArray& method, const QUrl& url, const QByteArray& body,
                              const QByteArray& contentType, int depth = -1);
    std::optional<Reply> sendOnce(const QByteArray& method, const QUrl& url, const QByteArray& body,
                                  const QByteArray& contentType, int depth);
    bool expect(const std::optional<Reply>& reply, std::initializer_list<int> ok,
                const QString& what);
    std::optional<QList<Object>> query(const QString& filter, const QString& what);

    QUrl m_calendar;
    QString m_user;
    QString m_password;
    QString m_error;
    int m_deadlineSeconds;
    QList<QSslCertificate> m_trustedCertificates;
    const std::atomic_bool* m_cancelled = nullptr;
};
