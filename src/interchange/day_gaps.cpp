// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_gaps.h"

#include "day_plan.h"
#include "free_frame.h"
#include "plan_check.h"

namespace interchange {

namespace {

bool leavesGapAfter(int code) {
    return code == kCheckEndGap || code == kCheckBothGap || code == kCheckStartOverlapEndGap;
}

} // namespace

DaySchedule withGapsFilled(const DayPlan& plan, const QString& title) {
    const DaySchedule day = dayFromPlan(plan, title);
    const PlanCheckResult result = checkPlan(plan);
    DaySchedule filled;
    filled.title = title;
    const ScheduleFrame free = freeFrame();
    for (int i = 0; i < plan.count(); ++i) {
        filled.frames.append(day.frames[i]);
        if (!leavesGapAfter(result.codes.value(i)))
            continue;
        const ScheduleTime end = plan.item(i)->end().clockForm();
        const ScheduleTime next = plan.item(plan.nextIndex(i))->start().clockForm();
        filled.frames.append({end, next - end, free.name(), free.color(), QString()});
    }
    return filled;
}

} // namespace interchange
