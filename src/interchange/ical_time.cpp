// SPDX-License-Identifier: GPL-3.0-or-later
#include "ical_time.h"

namespace ical_time {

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
    if (zone.defined) {
        icaltimetype t = wall;
        t.zone = nullptr;
        absolute = QDateTime::fromSecsSinceEpoch(
            qint64(icaltime_as_timet_with_zone(t, zone.defined)), QTimeZone::utc());
    } else if (zone.known.isValid()) {
        absolute = QDateTime(written.date(), written.time(), zone.known);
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
