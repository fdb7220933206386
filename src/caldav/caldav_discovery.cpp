// SPDX-License-Identifier: GPL-3.0-or-later
#include "caldav_discovery.h"

#include "caldav_client.h"

namespace caldav_discovery {

namespace {

// What `url` itself is, through a PROPFIND of depth 0; a bare server is first asked at its
// well-known address, which leads to the user's principal.
std::optional<DavResource> describe(CalDavClient& client, QUrl& url) {
    if (url.path().isEmpty() || url.path() == QLatin1String("/")) {
        QUrl wellKnown = url.resolved(QUrl(QStringLiteral("/.well-known/caldav")));
        if (const auto found = client.resourcesAt(wellKnown, 0); found && !found->isEmpty()) {
            url = wellKnown;
            return found->first();
        }
    }
    const std::optional<QList<DavResource>> found = client.resourcesAt(url, 0);
    if (!found)
        return std::nullopt;
    return found->isEmpty() ? DavResource{} : found->first();
}

} // namespace

std::optional<QList<Calendar>> findCalendars(CalDavClient& client, const QUrl& start) {
    QUrl url = start;
    const std::optional<DavResource> resource = describe(client, url);
    if (!resource)
        return std::nullopt;
    if (resource->holdsEvents())
        return QList<Calendar>{{url, resource->displayName}};
    QUrl home =
        resource->calendarHome.isEmpty() ? QUrl() : url.resolved(QUrl(resource->calendarHome));
    if (home.isEmpty() && !resource->principal.isEmpty()) {
        const QUrl principal = url.resolved(QUrl(resource->principal));
        const std::optional<QList<DavResource>> found = client.resourcesAt(principal, 0);
        if (!found)
            return std::nullopt;
        if (!found->isEmpty() && !found->first().calendarHome.isEmpty())
            home = principal.resolved(QUrl(found->first().calendarHome));
    }
    if (home.isEmpty())
        home = url; // no principal to follow: the address is taken for the calendar home
    const std::optional<QList<DavResource>> members = client.resourcesAt(home, 1);
    if (!members)
        return std::nullopt;
    QList<Calendar> calendars;
    for (const DavResource& member : *members)
        if (member.holdsEvents())
            calendars.append({home.resolved(QUrl(member.href)), member.displayName});
    return calendars;
}

} // namespace caldav_discovery
