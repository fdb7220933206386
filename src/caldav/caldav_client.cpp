// SPDX-License-Identifier: GPL-3.0-or-later
#include "caldav_client.h"

#include "caldav_trust.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSet>
#include <QSslConfiguration>
#include <QTimer>
#include <QXmlStreamReader>

namespace {

// Turns calendar operations into blocking HTTP requests and their XML answers into objects. The
// public operations go through send(), which follows redirects within the calendar's server and
// leaves each single exchange to sendOnce(); expect() then judges the status. Failures travel as
// an empty optional or false, with the reason in m_error. That text is not cleared by a later
// success, so it means something only right after a failure. refusal() has to be asked before the
// first request, because the request methods do not consult it.
constexpr int defaultDeadlineSeconds = 30;
constexpr int maxRedirects = 5;
constexpr int cancelCheckMs = 50;

bool isLoopback(const QUrl& url) {
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

int defaultPortOf(const QUrl& url) {
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80;
}

// The same scheme, host and port: the one server the user gave the password for.
bool sameOrigin(const QUrl& a, const QUrl& b) {
    // Scheme and host ignore case, and a missing port counts as the scheme's default: https
    // without a port equals https with port 443, but not port 8443.
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(defaultPortOf(a)) == b.port(defaultPortOf(b));
}

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

int deadlineSecondsOfEnvironment() {
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("TDMK_CALDAV_TIMEOUT", &ok);
    // An unset variable, text that is no number, zero and negative values all give the default.
    return ok && seconds > 0 ? seconds : defaultDeadlineSeconds;
}

QString originOf(const QUrl& url) {
    return url
        .adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery |
                  QUrl::RemoveFragment)
        .toString();
}

} // namespace

// Reads the answer as a stream and compares element names without their namespace prefix, so it
// does not matter which prefixes the server picks.
std::optional<QList<CalDavClient::Object>> CalDavClient::objectsOf(const QByteArray& xml,
                                                                   QString& error) {
    QList<CalDavClient::Object> objects;
    QXmlStreamReader reader(xml);
    CalDavClient::Object current;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QStringView name = reader.name();
        // A new response clears the href of the one before. The href has to come ahead of the
        // calendar data, because the object is appended as soon as its data is read.
        if (name == QLatin1String("response"))
            current = {};
        else if (name == QLatin1String("href"))
            current.href = reader.readElementText().trimmed();
        else if (name == QLatin1String("calendar-data")) {
            current.data = reader.readElementText().toUtf8();
            static const QRegularExpression uid(QStringLiteral("(?:^|\\n)UID:([^\\r\\n]*)"));
            // A long UID is folded over lines (RFC 5545 3.1): read it unfolded.
            static const QRegularExpression fold(QStringLiteral("\\r?\\n[ \\t]"));
            // Only this copy is unfolded: "UID:abc-" followed by the line " 123" gives abc-123,
            // while the object's data keeps the server's bytes. Without a UID line the uid is left
            // empty.
            const QString unfolded = QString::fromUtf8(current.data).remove(fold);
            current.uid = uid.match(unfolded).captured(1).trimmed();
            objects.append(current);
        }
    }
    // A broken or cut-off answer gives no objects at all, even if some were read before the error.
    if (reader.hasError()) {
        error = QStringLiteral("the server's answer is not valid XML (%1, line %2)")
                    .arg(reader.errorString())
                    .arg(reader.lineNumber());
        return std::nullopt;
    }
    return objects;
}

CalDavClient::CalDavClient(const QUrl& calendar, const QString& user, const QString& password)
    : m_calendar(calendar), m_user(user), m_password(password),
      m_deadlineSeconds(deadlineSecondsOfEnvironment()),
      m_trustedCertificates(caldav_trust::certificatesOfEnvironment()) {
    // Without the final slash, resolving a name would replace the last part of the path: a.ics
    // against /cal/work gives /cal/a.ics, but against /cal/work/ it gives /cal/work/a.ics.
    if (!m_calendar.path().endsWith(QLatin1Char('/')))
        m_calendar.setPath(m_calendar.path() + QLatin1Char('/'));
}

QString CalDavClient::refusal() const {
    const QString scheme = m_calendar.scheme().toLower();
    if (!m_calendar.isValid() || m_calendar.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return QStringLiteral("the calendar address must be an http or https URL");
    // A password in the clear may cross only this computer.
    if (scheme == QLatin1String("http") && !m_password.isEmpty() && !isLoopback(m_calendar))
        return QStringLiteral("a password is sent only over https (plain http only to this "
                              "computer); use an https:// address");
    return QString();
}

// A path or a name lands on the calendar's server, but an href that is a full URL stays as it is;
// this is why query() compares the origin of the result.
QUrl CalDavClient::resolve(const QString& href) const {
    return m_calendar.resolved(QUrl(href));
}

void CalDavClient::addTrustedCertificates(const QList<QSslCertificate>& certificates) {
    m_trustedCertificates += certificates;
}

std::optional<CalDavClient::Reply> CalDavClient::send(const QByteArray& method, const QUrl& url,
                                                      const QByteArray& body,
                                                      const QByteArray& contentType, int depth) {
    QUrl target = url;
    // Counts the redirects followed. Five are allowed, so at most six requests go out, and a sixth
    // redirect is the failure.
    for (int redirects = 0;; ++redirects) {
        // Each hop repeats the method, body and depth unchanged; a PROPFIND or PUT turned into a
        // GET would no longer do its work.
        std::optional<Reply> reply = sendOnce(method, target, body, contentType, depth);
        if (!reply || !isRedirect(reply->status) || reply->location.isEmpty())
            return reply;
        if (redirects == maxRedirects) {
            m_error = QStringLiteral("the server redirected more than %1 times").arg(maxRedirects);
            return std::nullopt;
        }
        // Followed here, not by Qt, so that the password never leaves the calendar's server.
        const QUrl next = target.resolved(reply->location);
        // Compared with the calendar, not with the previous hop, and before anything is sent
        // there, since sendOnce() adds the password to whatever URL it is given.
        if (!sameOrigin(next, m_calendar)) {
            m_error = QStringLiteral("the server redirected to another server (%1); the "
                                     "password goes only to %2, so the redirect is not followed")
                          .arg(originOf(next), originOf(m_calendar));
            return std::nullopt;
        }
        target = next;
    }
}

// Sends one request and waits for it in a local event loop. Other events of this thread still run
// during the wait, so a caller must be ready for its own slots to be called before this returns.
// An HTTP error status is still a Reply; none is returned only when the exchange was stopped or
// brought no HTTP answer.
std::optional<CalDavClient::Reply> CalDavClient::sendOnce(const QByteArray& method, const QUrl& url,
                                                          const QByteArray& body,
                                                          const QByteArray& contentType,
                                                          int depth) {
    // A manager of its own per request: no credentials or connections are kept between them,
    // and its authenticationRequired has no answer, so a 401 stays a 401.
    QNetworkAccessManager manager;
    manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    QNetworkRequest request(url);
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    // A negative depth means no Depth header, as for PUT and DELETE.
    if (depth >= 0)
        request.setRawHeader("Depth", QByteArray::number(depth));
    if (!m_trustedCertificates.isEmpty()) {
        // The system's authorities stay trusted: a list of one's own replaces them otherwise.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setCaCertificates(QSslConfiguration::systemCaCertificates() + m_trustedCertificates);
        request.setSslConfiguration(ssl);
    }
    // Sent with the first request instead of after a challenge, which this manager would leave
    // unanswered. Without a user name no credentials go out.
    if (!m_user.isEmpty())
        request.setRawHeader("Authorization",
                             "Basic " +
                                 (m_user + QLatin1Char(':') + m_password).toUtf8().toBase64());
    QNetworkReply* reply = manager.sendCustomRequest(request, method, body);

    enum class Stop { None, Deadline, TooLarge, Cancelled };
    Stop stop = Stop::None;
    // The first reason wins. It is stored before abort(), because aborting can emit signals that
    // lead back here.
    const auto stopWith = [&stop, reply](Stop why) {
        if (stop == Stop::None) {
            stop = why;
            reply->abort();
        }
    };
    // 4 * 1024 * 1024 = 4194304 bytes; an answer of exactly that size still passes.
    constexpr qsizetype limit = answerLimitMiB * 1024 * 1024;
    QByteArray received;
    // Read as it comes, so that an endless answer is stopped at the limit, not kept whole.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        received += reply->readAll();
        if (received.size() > limit)
            stopWith(Stop::TooLarge);
    });
    // Limits the whole exchange, not just a silence in it. Each redirect hop gets a fresh
    // deadline, so with the default 30 s a call of six hops can take up to 180 s.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, [&] { stopWith(Stop::Deadline); });
    deadline.start(m_deadlineSeconds * 1000);
    QTimer cancelCheck;
    // The flag is a plain atomic that sends no signal, so it is polled; a cancel is noticed after
    // about 50 ms.
    if (m_cancelled != nullptr) {
        QObject::connect(&cancelCheck, &QTimer::timeout, reply, [&] {
            if (*m_cancelled)
                stopWith(Stop::Cancelled);
        });
        cancelCheck.start(cancelCheckMs);
    }
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // If the reply had already finished, its signal would be past and the loop would never quit.
    if (!reply->isFinished())
        loop.exec();

    // Looked at before the reply, because an aborted reply carries an error of its own, and
    // perhaps a status, that would hide the real reason.
    switch (stop) {
    case Stop::Deadline:
        m_error = QStringLiteral("the server did not answer within %1 s").arg(m_deadlineSeconds);
        return std::nullopt;
    case Stop::TooLarge:
        m_error = QStringLiteral("the server's answer is larger than %1 MiB, more than a "
                                 "calendar's day can be")
                      .arg(answerLimitMiB);
        return std::nullopt;
    case Stop::Cancelled:
        m_error = QStringLiteral("cancelled before the server answered");
        return std::nullopt;
    case Stop::None:
        break;
    }
    // The status decides, not reply->error(), which Qt also sets for answers such as 404 that
    // expect() has to explain.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        // No HTTP answer at all: name resolution, refused connection, TLS.
        if (reply->error() == QNetworkReply::SslHandshakeFailedError)
            m_error = QStringLiteral("the server's certificate is not trusted (%1); give its "
                                     "authority with --cacert FILE or SSL_CERT_FILE")
                          .arg(reply->errorString());
        else
            m_error = QStringLiteral("cannot reach the server at %1 (%2)")
                          .arg(url.host(), reply->errorString());
        return std::nullopt;
    }
    // Takes what arrived after the last readyRead.
    received += reply->readAll();
    return Reply{status.toInt(), received,
                 reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl()};
}

// `what` completes a sentence such as "the server could not ...", so it starts with a verb.
// Without a reply, m_error already holds the reason from send() and is left alone. The accepted
// codes are tested first, so a caller can take even a 404 as success.
bool CalDavClient::expect(const std::optional<Reply>& reply, std::initializer_list<int> ok,
                          const QString& what) {
    if (!reply)
        return false;
    for (const int code : ok)
        if (reply->status == code)
            return true;
    switch (reply->status) {
    case 401:
        m_error = QStringLiteral("the server refused the user name or password (HTTP 401)");
        break;
    case 403:
        m_error = QStringLiteral("the server does not allow this user to %1 (HTTP 403)").arg(what);
        break;
    case 404:
    case 405:
        m_error = QStringLiteral("there is no calendar at %1 (HTTP %2)")
                      .arg(m_calendar.toString(QUrl::RemoveUserInfo))
                      .arg(reply->status);
        break;
    default:
        m_error = QStringLiteral("the server could not %1 (HTTP %2)").arg(what).arg(reply->status);
    }
    return false;
}

bool CalDavClient::checkCalendar() {
    // Depth 0 asks about the address itself and not its members, so the first resource is the one
    // to judge.
    const std::optional<QList<DavResource>> resources = resourcesAt(m_calendar, 0);
    if (!resources)
        return false;
    if (resources->isEmpty()) {
        m_error = QStringLiteral("the server told nothing of %1")
                      .arg(m_calendar.toString(QUrl::RemoveUserInfo));
        return false;
    }
    const DavResource& resource = resources->first();
    if (resource.holdsEvents())
        return true;
    m_error = QStringLiteral("%1 is %2, not a calendar of events; nothing was written "
                             "(tdmk calendars --caldav URL lists the calendars)")
                  .arg(m_calendar.toString(QUrl::RemoveUserInfo), resource.kindText());
    return false;
}

std::optional<QList<DavResource>> CalDavClient::resourcesAt(const QUrl& url, int depth) {
    // Checked before sending, because `url` may come from a server's answer and the request would
    // carry the password.
    if (!sameOrigin(url, m_calendar)) {
        m_error = QStringLiteral("the server points to another server (%1); the password goes "
                                 "only to %2")
                      .arg(originOf(url), originOf(m_calendar));
        return std::nullopt;
    }
    const std::optional<Reply> reply =
        send("PROPFIND", url, davResourceQuery(), "application/xml; charset=utf-8", depth);
    if (!expect(reply, {207}, QStringLiteral("describe %1").arg(url.path())))
        return std::nullopt;
    return davResourcesOf(reply->body, m_error);
}

// `filter` is put into the XML as it stands, inside the VEVENT filter, so it must be well-formed
// and already escaped. Depth 1 covers the objects directly in the calendar.
std::optional<QList<CalDavClient::Object>> CalDavClient::query(const QString& filter,
                                                               const QString& what) {
    const QByteArray body =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<C:calendar-query xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:caldav\">\n"
            " <D:prop><D:getetag/><C:calendar-data/></D:prop>\n"
            " <C:filter><C:comp-filter name=\"VCALENDAR\"><C:comp-filter name=\"VEVENT\">\n"
            "  %1\n"
            " </C:comp-filter></C:comp-filter></C:filter>\n"
            "</C:calendar-query>\n")
            .arg(filter)
            .toUtf8();
    const std::optional<Reply> reply =
        send("REPORT", m_calendar, body, "application/xml; charset=utf-8", 1);
    if (!expect(reply, {207}, what))
        return std::nullopt;
    std::optional<QList<Object>> objects = objectsOf(reply->body, m_error);
    if (objects)
        objects->removeIf(
            [this](const Object& object) { return !sameOrigin(resolve(object.href), m_calendar); });
    return objects;
}

std::optional<QList<CalDavClient::Object>> CalDavClient::eventsAround(QDate date) {
    const auto stamp = [](QDate d) -> QString {
        return d.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("T000000Z");
    };
    // The range is wider than the days wanted, because it is in UTC. For 10 March it runs from 8
    // March 00:00 to 13 March 00:00: 9 March begins at 8 March 10:00 UTC in a zone 14 hours ahead,
    // and 11 March ends at 12 March 12:00 UTC in one 12 hours behind.
    std::optional<QList<Object>> objects =
        query(QStringLiteral("<C:time-range start=\"%1\" end=\"%2\"/>")
                  .arg(stamp(date.addDays(-2)), stamp(date.addDays(3))),
              QStringLiteral("list the calendar's events"));
    if (!objects)
        return std::nullopt;
    // An object can come back from several queries, say a weekly event that falls in the range or
    // one with both RRULE and RDATE; its href lets it in once.
    QSet<QString> known;
    for (const Object& object : *objects)
        known.insert(object.href);
    for (const char* property : {"RRULE", "RDATE"}) {
        const std::optional<QList<Object>> repeating =
            query(QStringLiteral("<C:prop-filter name=\"%1\"/>").arg(QLatin1String(property)),
                  QStringLiteral("list the calendar's repeating events"));
        // One failed query fails the whole call: a partial list would look like a calendar without
        // those events.
        if (!repeating)
            return std::nullopt;
        for (const Object& object : *repeating)
            if (!known.contains(object.href)) {
                known.insert(object.href);
                objects->append(object);
            }
    }
    return objects;
}

bool CalDavClient::put(const QString& href, const QByteArray& data) {
    // Servers differ in how they report a created or replaced object, so all three codes count as
    // stored.
    return expect(send("PUT", resolve(href), data, "text/calendar; charset=utf-8"), {200, 201, 204},
                  QStringLiteral("store an event"));
}

bool CalDavClient::remove(const QString& href) {
    // A 404 counts as success: the object is already gone, so repeating a deletion does no harm.
    return expect(send("DELETE", resolve(href), QByteArray(), QByteArray()), {200, 204, 404},
                  QStringLiteral("delete an event"));
}
