// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <libical/ical.h>

// Reading the date-times of a calendar into this computer's wall clock. Wall-clock
// date-times are carried as UTC QDateTimes so that adding seconds never meets a
// daylight-saving jump.
namespace ical_time {

// The zone a date-time property is written in: a VTIMEZONE of the calendar, a zone the
// system knows (an IANA name, or a Windows name mapped to one), UTC, or none (floating:
// the wall clock as written).
struct Zone {
    const icaltimezone* defined = nullptr;
    QTimeZone known;
    bool utc = false;
};

// The zone of `property` (its TZID parameter) in `calendar`. A TZID that names no zone
// adds a warning naming `event` and reads as floating time.
Zone zoneOf(icalcomponent* calendar, icalproperty* property, icaltimetype value,
            const QString& event, QStringList* warnings);

// `wall`, written in `zone`, as this computer's wall clock (a date as its midnight).
QDateTime localWallClock(icaltimetype wall, const Zone& zone);

// The fields of `t` as a UTC-carried wall clock, zone ignored (a date as its midnight).
QDateTime asWritten(icaltimetype t);
// A floating date-time (or date) with the fields of `wall`.
icaltimetype floatingTime(const QDateTime& wall, bool isDate = false);

// A real calendar date (no month 13, no year 0) and, for a date-time, a real time.
bool isValidDateTime(icaltimetype t);

} // namespace ical_time
