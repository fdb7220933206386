// SPDX-License-Identifier: GPL-3.0-or-later
#include "next_item_for_alarm.h"

#include "day_plan.h"

// Turns the running index into the plan index to look up; whether an item exists there is
// usedItem's answer.
const ScheduleFrame* nextItemForAlarm(const DayPlan& plan, int runningIndex, bool atEnd) {
    if (atEnd)
        return plan.usedItem(runningIndex);
    // With a count of 10, index 3 gives 4 and index 9 gives 0.
    const int next = runningIndex + 1 < plan.count() ? runningIndex + 1 : 0;
    return plan.usedItem(next);
}
