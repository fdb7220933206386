// SPDX-License-Identifier: GPL-3.0-or-later
#include "tick_wake.h"

#include "day_plan.h"

#include <QTime>

#include <algorithm>

namespace tick_wake {

namespace {

// The tick lands just after the turn of its second, so that a timer that fires a little
// early (its monotonic clock against the wall clock) is still inside the new second; no
// later, since an alarm is due on the second.
constexpr int kTickMarginMs = 3;

// Seconds from one second to a later one, 1..period; a mark at now counts a period ahead.
int secondsForward(int from, int to, int period) {
    const int forward = ((to - from) % period + period) % period;
    return forward == 0 ? period : forward;
}

} // namespace

QList<int> itemTurnsOffMinute(const DayPlan& plan) {
    QList<int> turns;
    for (int i = 0; i < plan.capacity(); ++i) {
        const ScheduleFrame* frame = plan.item(i);
        if (!frame->isUsed())
            continue;
        for (const ScheduleTime& time : {frame->start(), frame->end()}) {
            const int second = time.clockForm().totalSeconds();
            if (second % 60 != 0 && !turns.contains(second))
                turns.append(second);
        }
    }
    return turns;
}

int secondsToNextTick(int now, const WakeNeeds& needs) {
    if (needs.everySecond)
        return 1;
    int wait = secondsForward(now, 0, 60);
    for (int second : needs.secondsOfMinute)
        wait = std::min(wait, secondsForward(now, second, 60));
    for (int mark : needs.secondsOfDay)
        wait = std::min(wait, secondsForward(now, mark, kDaySeconds));
    return wait;
}

int msToNextTick(const QTime& now, const WakeNeeds& needs) {
    const int second = now.msecsSinceStartOfDay() / 1000;
    return secondsToNextTick(second, needs) * 1000 - now.msec() + kTickMarginMs;
}

} // namespace tick_wake
