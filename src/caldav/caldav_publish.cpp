// SPDX-License-Identifier: GPL-3.0-or-later
#include "caldav_publish.h"

#include "caldav_client.h"
#include "day_ical.h"
#include "event_uid.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

namespace caldav_publish {

Result publishDay(const Target& target, const DaySchedule& day, QDate date,
                  const QList<int>& alarmMinutes, const std::atomic_bool* cancelled) {
    Result result;
    CalDavClient client(target.url, target.user, target.password);
    client.addTrustedCertificates(target.trustedCertificates);
    client.setCancelFlag(cancelled);
    const auto failed = [&result, &client] {
        result.error = client.lastError();
        result.cancelled = client.wasCancelled();
        return result;
    };
    const std::optional<QList<CalDavClient::Object>> existing = client.eventsAround(date);
    if (!existing)
        return failed();
    QHash<QString, QString> hrefOfUid; // this day's events of ours already on the server
    for (const CalDavClient::Object& object : *existing)
        if (event_uid::isUidOfDay(object.uid, date))
            hrefOfUid.insert(object.uid, object.href);
    const QList<day_ical::EventObject> events =
        day_ical::encodeEach(day, date, QDateTime::currentDateTimeUtc(), alarmMinutes);
    QSet<QString> kept;
    for (const day_ical::EventObject& event : events) {
        const QString href = hrefOfUid.value(event.uid, event.uid + QStringLiteral(".ics"));
        if (!client.put(href, event.data))
            return failed();
        kept.insert(event.uid);
        ++result.stored;
    }
    for (auto it = hrefOfUid.cbegin(); it != hrefOfUid.cend(); ++it) {
        if (kept.contains(it.key()))
            continue;
        if (!client.remove(it.value()))
            return failed();
        ++result.removed;
    }
    return result;
}

} // namespace caldav_publish
