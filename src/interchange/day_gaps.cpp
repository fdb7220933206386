// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_gaps.h"

#include "day_plan.h"
#include "plan_fixes.h"

namespace interchange {

DaySchedule withGapsFilled(const DayPlan& plan, const QString& title) {
    DaySchedule filled;
    filled.title = title;
    // The frames are copied into a new day and `plan` is only read. `origins` stays empty, so
    // frameLabel numbers these frames by position.
    for (const ScheduleFrame& frame : framesWithGapsFilled(plan))
        filled.frames.append(
            {frame.start(), frame.duration(), frame.name(), frame.color(), frame.memo()});
    return filled;
}

} // namespace interchange
