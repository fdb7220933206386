// SPDX-License-Identifier: GPL-3.0-or-later
#include "caldav_client.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

constexpr int timeoutMs = 30000;

bool isLoopback(const QUrl& url) {
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

QList<CalDavClient::Object> CalDavClient::objectsOf(const QByteArray& xml) {
    QList<CalDavClient::Object> objects;
    QXmlStreamReader reader(xml);
    CalDavClient::Object current;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QStringView name = reader.name();
        if (name == QLatin1String("response"))
            current = {};
        else if (name == QLatin1String("href"))
            current.href = reader.readElementText().trimmed();
        else if (name == QLatin1String("calendar-data")) {
            current.data = reader.readElementText().toUtf8();
            static const QRegularExpression uid(QStringLiteral("(?:^|\\n)UID:([^\\r\\n]*)"));
            current.uid = uid.match(QString::fromUtf8(current.data)).captured(1).trimmed();
            objects.append(current);
        }
    }
    return objects;
}

CalDavClient::CalDavClient(const QUrl& calendar, const QString& user, const QString& password)
    : calendar_(calendar), user_(user), password_(password) {
    if (!calendar_.path().endsWith(QLatin1Char('/')))
        calendar_.setPath(calendar_.path() + QLatin1Char('/'));
}

QString CalDavClient::refusal() const {
    const QString scheme = calendar_.scheme().toLower();
    if (!calendar_.isValid() || calendar_.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return QStringLiteral("the calendar address must be an http or https URL");
    // A password in the clear may cross only this computer.
    if (scheme == QLatin1String("http") && !password_.isEmpty() && !isLoopback(calendar_))
        return QStringLiteral("a password is sent only over https (plain http only to this "
                              "computer); use an https:// address");
    return QString();
}

QUrl CalDavClient::resolve(const QString& href) const {
    return calendar_.resolved(QUrl(href));
}

std::optional<CalDavClient::Reply> CalDavClient::send(const QByteArray& method, const QUrl& url,
                                                      const QByteArray& body,
                                                      const QByteArray& contentType, int depth) {
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    if (depth >= 0)
        request.setRawHeader("Depth", QByteArray::number(depth));
    if (!user_.isEmpty())
        request.setRawHeader("Authorization",
                             "Basic " + (user_ + QLatin1Char(':') + password_).toUtf8().toBase64());
    QNetworkReply* reply = manager.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        // No HTTP answer at all: name resolution, refused connection, TLS, time-out.
        const bool tls = reply->error() == QNetworkReply::SslHandshakeFailedError;
        error_ = (tls ? QStringLiteral("the server's certificate is not trusted (%1)")
                      : QStringLiteral("cannot reach the server at %1 (%2)"))
                     .arg(tls ? reply->errorString() : url.host(), reply->errorString());
        return std::nullopt;
    }
    return Reply{status.toInt(), reply->readAll()};
}

bool CalDavClient::expect(const std::optional<Reply>& reply, std::initializer_list<int> ok,
                          const QString& what) {
    if (!reply)
        return false;
    for (const int code : ok)
        if (reply->status == code)
            return true;
    switch (reply->status) {
    case 401:
        error_ = QStringLiteral("the server refused the user name or password (HTTP 401)");
        break;
    case 403:
        error_ = QStringLiteral("the server does not allow this user to %1 (HTTP 403)").arg(what);
        break;
    case 404:
    case 405:
        error_ = QStringLiteral("there is no calendar at %1 (HTTP %2)")
                     .arg(calendar_.toString(QUrl::RemoveUserInfo))
                     .arg(reply->status);
        break;
    default:
        error_ = QStringLiteral("the server could not %1 (HTTP %2)").arg(what).arg(reply->status);
    }
    return false;
}

std::optional<QList<CalDavClient::Object>> CalDavClient::eventsAround(QDate date) {
    const auto stamp = [](QDate d) -> QString {
        return d.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("T000000Z");
    };
    const QByteArray query =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<C:calendar-query xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:caldav\">\n"
            " <D:prop><D:getetag/><C:calendar-data/></D:prop>\n"
            " <C:filter><C:comp-filter name=\"VCALENDAR\"><C:comp-filter name=\"VEVENT\">\n"
            "  <C:time-range start=\"%1\" end=\"%2\"/>\n"
            " </C:comp-filter></C:comp-filter></C:filter>\n"
            "</C:calendar-query>\n")
            .arg(stamp(date.addDays(-2)), stamp(date.addDays(3)))
            .toUtf8();
    const std::optional<Reply> reply =
        send("REPORT", calendar_, query, "application/xml; charset=utf-8", 1);
    if (!expect(reply, {207}, QStringLiteral("list the calendar's events")))
        return std::nullopt;
    return objectsOf(reply->body);
}

bool CalDavClient::put(const QString& href, const QByteArray& data) {
    return expect(send("PUT", resolve(href), data, "text/calendar; charset=utf-8"), {200, 201, 204},
                  QStringLiteral("store an event"));
}

bool CalDavClient::remove(const QString& href) {
    return expect(send("DELETE", resolve(href), QByteArray(), QByteArray()), {200, 204, 404},
                  QStringLiteral("delete an event"));
}
