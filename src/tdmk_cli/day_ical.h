#pragma once

#include "day_schedule.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// A day as an iCalendar (RFC 5545) calendar, through libical: one VEVENT a frame on a given
// date, in floating local time (a day plan has no time zone). SUMMARY is the item, DESCRIPTION
// the memo; X-TIDEMARK-COLOR keeps the colour and X-WR-CALNAME the title.
namespace day_ical {

// `stamp` becomes every event's DTSTAMP. A frame that passes midnight ends on the next day.
QByteArray encode(const DaySchedule& day, QDate date, const QDateTime& stamp);

// The events that start on `date`, ordered by their start; without a date the calendar's
// events must all start on one day. Times with a zone are taken in this computer's local
// time. None with a one-line `error` for text that is not an iCalendar calendar, an event
// without a start, an event that ends before it starts or lasts over 255 hours, or no event
// on the day.
std::optional<DaySchedule> decode(QByteArrayView bytes, std::optional<QDate> date, QString& error);

} // namespace day_ical
