// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_schedule.h"
#include "ical_time.h"

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <libical/ical.h>

#include <optional>

// The events of a calendar as times on this computer's wall clock, repetitions expanded.
namespace ical_events {

// One event as written, read and checked.
struct Event {
    icalcomponent* component = nullptr;
    icalcomponent* calendar = nullptr;
    QString uid;
    icaltimetype start{}; // as written, in `zone`
    ical_time::Zone zone; // of the start
    QDateTime localStart; // this computer's wall clock
    qint64 seconds = 0;   // length (an all-day event: whole days)
    bool allDay = false;
    bool repeats = false;    // RRULE or RDATE
    bool isOverride = false; // RECURRENCE-ID: replaces one occurrence of another event
    QDateTime overrides;     // the local start it replaces
    bool fromTidemark = false;
    bool cancelled = false; // STATUS:CANCELLED
    DayFrame frame;         // item, memo and colour; the times are the caller's
};

// One time an event happens.
struct Occurrence {
    QDateTime start; // this computer's wall clock
    const Event* event = nullptr;
};

// The value of the first X- property `name` (any case) of `component`; empty when none.
QString xProperty(icalcomponent* component, const char* name);

// The events of `calendars`, parsed from `source`, cancelled ones left out. None with a
// one-line `error` for an event without a valid start, with a bad end or colour, or with a
// time, length or rule that cannot be read; the error names the event's SUMMARY, its UID
// and its line in `source`. An unknown time zone adds a warning.
std::optional<QList<Event>> readEvents(const QList<icalcomponent*>& calendars,
                                       QByteArrayView source, QString& error,
                                       QStringList* warnings);

// The occurrences of `events` that start between `from` and `to` (wall clock): repetitions
// expanded by their rules and single dates, less their excluded dates and the occurrences
// another event overrides. None with `error` for a rule that needs too many steps.
std::optional<QList<Occurrence>> occurrences(const QList<Event>& events, const QDateTime& from,
                                             const QDateTime& to, QString& error);

} // namespace ical_events
