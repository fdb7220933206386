// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_schedule.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A day as an iCalendar (RFC 5545) calendar, through libical: one VEVENT a frame on a given
// date, in floating local time (a day plan has no time zone). SUMMARY is the item, DESCRIPTION
// the memo; X-TIDEMARK-COLOR keeps the colour (COLOR, its nearest CSS name, shows it in other
// programs) and a calendar file's X-WR-CALNAME the title.
namespace day_ical {

// `stamp` becomes every event's DTSTAMP. A frame that passes midnight ends on the next day.
QByteArray encode(const DaySchedule& day, QDate date, const QDateTime& stamp);

// One event alone in a calendar, as a CalDAV server stores it.
struct EventObject {
    QString uid;
    QByteArray data;
};
// The frames as one calendar object each (without the title: the calendar they go into has
// its own name), with a display alarm `alarmMinutes` (each) before the frame's end, their
// UIDs with the publishing user's `userPart`.
QList<EventObject> encodeEach(const DaySchedule& day, QDate date, const QDateTime& stamp,
                              const QList<int>& alarmMinutes, const QString& userPart);

// The day's events, ordered by their start: repeating events expanded for the day (EXDATE and
// RECURRENCE-ID overrides applied), cancelled events left out. Another program's event is
// cut to the day (an all-day event covers it whole); an event written by tdmk counts on
// the day it starts and is kept whole. Without a date the single events must all start on
// one day (with none, the first day a repeating event starts). Times with a zone (a
// VTIMEZONE, an IANA or a Windows name) are taken in this computer's local time; an
// unknown zone adds a line to `warnings` and reads as local time. None with a one-line
// `error` for text that is not an iCalendar calendar, an event without a start or that
// ends before it starts, or no event on the day.
// Each frame's origin names its event (SUMMARY and UID) for the messages about it.
struct DecodeOptions {
    // All-day events and other programs' events of a day or longer are left out.
    bool timedOnly = false;
    // A date with no event gives a day without frames instead of an error.
    bool emptyDayAllowed = false;
};
std::optional<DaySchedule> decode(QByteArrayView bytes, std::optional<QDate> date, QString& error,
                                  QStringList* warnings = nullptr,
                                  const DecodeOptions& options = {});

} // namespace day_ical
