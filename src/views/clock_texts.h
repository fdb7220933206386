// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_time.h"

#include <QString>

// Texts of the side panel's clock and current schedule.
namespace clock_texts {

// How a language writes the 12-hour clock: Japanese "AM 00:30", "PM 04:45" (the mark first,
// 0:xx as 00); English "12:30 AM", "4:45 PM" (the mark after, 0:xx as 12, no leading zero).
enum class TwelveHourStyle { MarkFirst, MarkAfter };

// The style of an interface language.
TwelveHourStyle twelveHourStyle(int language);

struct ClockFace {
    bool showAmPm = false;  // false on the 24-hour clock
    bool amPmAfter = false; // the mark follows the digits
    QString amPm;           // "AM" or "PM"
    QString text;           // HH:MM or HH:MM:SS (H:MM in English 12-hour form)

    bool operator==(const ClockFace&) const = default;
};

// The 12-hour form keeps 12:xx as 12; PM from 12:00.
ClockFace clockFace(const ScheduleTime& time, bool use24H, bool showSeconds,
                    TwelveHourStyle style = TwelveHourStyle::MarkFirst);

// A start or end time: hours modulo 24; the 12-hour form reads "AM 09:30", "PM 01:15"
// (English: "9:30 AM", "1:15 PM").
QString itemTimeText(const ScheduleTime& time, bool use24H, bool showSeconds,
                     TwelveHourStyle style = TwelveHourStyle::MarkFirst);

// From now to the item's end on a 24-hour clock; an end past midnight (25:00) counts from
// the next day's start.
ScheduleTime remainingTime(const ScheduleTime& itemEnd, const ScheduleTime& now);

} // namespace clock_texts
