// SPDX-License-Identifier: GPL-3.0-or-later
#include "caldav_publish.h"

#include "caldav_client.h"
#include "day_ical.h"
#include "event_uid.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

namespace caldav_publish {

namespace {

bool sameTimes(const DayFrame& a, const DayFrame& b) {
    return a.item == b.item && a.start == b.start && a.duration == b.duration;
}

// Other programs' events on `date` as frames, read by the import rules (zones applied, cut
// to the day), as a day read back from the calendar holds them.
QList<DayFrame> foreignFramesOn(const QList<CalDavClient::Object>& objects, QDate date) {
    QList<DayFrame> frames;
    for (const CalDavClient::Object& object : objects) {
        QString error; // an object without an event on the day, or one not read, is no match
        if (const std::optional<DaySchedule> day = day_ical::decode(object.data, date, error))
            frames += day->frames;
    }
    return frames;
}

// Takes the frame that is `frame` out of `pool`; false when there is none.
bool takeMatch(QList<DayFrame>& pool, const DayFrame& frame) {
    for (qsizetype i = 0; i < pool.size(); ++i)
        if (sameTimes(pool[i], frame)) {
            pool.removeAt(i);
            return true;
        }
    return false;
}

} // namespace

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
    if (!client.checkCalendar())
        return failed();
    const std::optional<QList<CalDavClient::Object>> existing = client.eventsAround(date);
    if (!existing)
        return failed();
    QHash<QString, QString> hrefOfUid; // this day's events of ours already on the server
    QList<CalDavClient::Object> foreign;
    for (const CalDavClient::Object& object : *existing) {
        if (event_uid::isUidOfDay(object.uid, date, target.userPart))
            hrefOfUid.insert(object.uid, object.href);
        else
            foreign.append(object);
    }
    QList<DayFrame> foreignFrames = foreignFramesOn(foreign, date);
    const QList<day_ical::EventObject> events = day_ical::encodeEach(
        day, date, QDateTime::currentDateTimeUtc(), alarmMinutes, target.userPart);
    QSet<QString> kept;
    for (qsizetype i = 0; i < events.size(); ++i) {
        if (takeMatch(foreignFrames, day.frames[i])) {
            ++result.alreadyThere;
            continue;
        }
        const day_ical::EventObject& event = events[i];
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
