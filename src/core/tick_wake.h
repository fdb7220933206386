// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class DayPlan;
class QTime;

// When the clock tick has to run next. While nothing on screen shows seconds, what the
// window shows turns only at the turn of a minute (the clock, the time mark, the alarm
// points, the weekday at midnight) and at a few known seconds (an item starting or ending
// off the minute, the running item's countdown turning, the list's dot moving a pixel, a
// snoozed alarm coming back); in between the program can sleep.
namespace tick_wake {

constexpr int kDaySeconds = 24 * 60 * 60;

struct WakeNeeds {
    // Seconds on screen, a sound ringing until stopped, an alarm item just (re)watched:
    // tick every second as before.
    bool everySecond = false;
    // Seconds within every minute (0..59) at which a shown text turns, besides 0.
    QList<int> secondsOfMinute;
    // Seconds of the day (0..86399) at which something changes.
    QList<int> secondsOfDay;
};

// Seconds of the day at which an item of the plan starts or ends, off the turn of a minute
// (where the running item changes).
QList<int> itemTurnsOffMinute(const DayPlan& plan);

// Whole seconds from `now` (a second of the day) to the next tick: 1 when every second
// counts, else the next turn of a minute or the first mark after now, whichever comes
// first; always 1..60, so a clock jump is noticed within a minute.
int secondsToNextTick(int now, const WakeNeeds& needs);

// Milliseconds from a clock reading to just after the second on which the next tick is due.
int msToNextTick(const QTime& now, const WakeNeeds& needs);

} // namespace tick_wake
