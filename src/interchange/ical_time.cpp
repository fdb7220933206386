// SPDX-License-Identifier: GPL-3.0-or-later
#include "ical_time.h"

namespace ical_time {

namespace {

// The offset from UTC, in seconds, of a zone with rules at the instant `utc`.
int offsetAt(const Zone& zone, const QDateTime& utc) {
    if (zone.known.isValid())
        return zone.known.offsetFromUtc(utc);
    icaltimetype t = icaltime_from_timet_with_zone(time_t(utc.toSecsSinceEpoch()), 0,
                                                   icaltimezone_get_utc_timezone());
    int daylight = 0;
    // libical's signature wants a writable zone; it only reads it (and caches its changes).
    return icaltimezone_get_utc_offset_of_utc_time(const_cast<icaltimezone*>(zone.defined), &t,
                                                   &daylight);
}

// The instant the wall clock `written` (carried as UTC) means in a zone with rules. A time
// in the spring-forward gap takes the offset before the gap (RFC 5545 3.3.5: 02:30 is then
// 03:30); a time the fall-back hour shows twice is its first occurrence.
QDateTime instantOf(const QDateTime& written, const Zone& zone) {
    // A real zone changes its offset at most once within a day either side.
    const int before = offsetAt(zone, written.addDays(-1));
    const int after = offsetAt(zone, written.addDays(1));
    QDateTime withBefore = written.addSecs(-before);
    if (offsetAt(zone, withBefore) == before)
        return withBefore;
    QDateTime withAfter = written.addSecs(-after);
    if (offsetAt(zone, withAfter) == after)
        return withAfter;
    return withBefore;
}

} // namespace

Zone zoneOf(icalcomponent* calendar, icalproperty* property, icaltimetype value,
            const QString& event, QStringList* warnings) {
    Zone zone;
    if (icaltime_is_date(value))
        return zone;
    icalparameter* tzid =
        property ? icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER) : nullptr;
    if (tzid == nullptr) {
        zone.utc = icaltime_is_utc(value);
        return zone;
    }
    const char* name = icalparameter_get_tzid(tzid);
    if (name == nullptr)
        return zone;
    zone.defined = calendar ? icalcomponent_get_timezone(calendar, name) : nullptr;
    if (zone.defined)
        return zone;
    // Outlook and Exchange write Windows zone names, often without a VTIMEZONE.
    const QByteArray id(name);
    QByteArray iana = QTimeZone::isTimeZoneIdAvailable(id) ? id : QByteArray();
    if (iana.isEmpty())
        iana = QTimeZone::windowsIdToDefaultIanaId(id);
    if (!iana.isEmpty() && QTimeZone::isTimeZoneIdAvailable(iana)) {
        zone.known = QTimeZone(iana);
        return zone;
    }
    if (warnings)
        warnings->append(
            QStringLiteral("event \"%1\": unknown time zone \"%2\"; its times are taken as "
                           "local time")
                .arg(event, QString::fromUtf8(name)));
    return zone;
}

QDateTime asWritten(icaltimetype t) {
    const QDate date(t.year, t.month, t.day);
    if (icaltime_is_date(t))
        return QDateTime(date, QTime(0, 0), QTimeZone::utc());
    return QDateTime(date, QTime(t.hour, t.minute, qMin(t.second, 59)), QTimeZone::utc());
}

QDateTime localWallClock(icaltimetype wall, const Zone& zone) {
    QDateTime written = asWritten(wall);
    if (icaltime_is_date(wall))
        return written;
    QDateTime absolute;
    if (zone.defined || zone.known.isValid()) {
        absolute = instantOf(written, zone);
    } else if (zone.utc) {
        absolute = written;
    } else {
        return written;
    }
    const QDateTime local = absolute.toTimeZone(QTimeZone::systemTimeZone());
    return QDateTime(local.date(), local.time(), QTimeZone::utc());
}

icaltimetype floatingTime(const QDateTime& wall, bool isDate) {
    icaltimetype t = icaltime_null_time();
    t.year = wall.date().year();
    t.month = wall.date().month();
    t.day = wall.date().day();
    if (!isDate) {
        t.hour = wall.time().hour();
        t.minute = wall.time().minute();
        t.second = wall.time().second();
    }
    t.is_date = isDate ? 1 : 0;
    return t;
}

bool isValidDateTime(icaltimetype t) {
    if (!QDate::isValid(t.year, t.month, t.day))
        return false;
    return icaltime_is_date(t) || QTime::isValid(t.hour, t.minute, qMin(t.second, 59));
}

} // namespace ical_time
