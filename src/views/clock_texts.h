// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_time.h"

#include <QString>

// Texts of the side panel's clock and current schedule.
namespace clock_texts {

struct ClockFace {
    bool showAmPm = false; // false on the 24-hour clock
    QString amPm;          // "AM" or "PM"
    QString text;          // HH:MM or HH:MM:SS

    bool operator==(const ClockFace&) const = default;
};

// The 12-hour form keeps 12:xx as 12 and 0:xx as 00; PM from 12:00.
ClockFace clockFace(const ScheduleTime& time, bool use24H, bool showSeconds);

// A start or end time: hours modulo 24; the 12-hour form reads "AM 09:30", "PM 01:15".
QString itemTimeText(const ScheduleTime& time, bool use24H, bool showSeconds);

// From now to the item's end on a 24-hour clock; an end past midnight (25:00) counts from
// the next day's start.
ScheduleTime remainingTime(const ScheduleTime& itemEnd, const ScheduleTime& now);

} // namespace clock_texts
