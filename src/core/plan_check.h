// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_frame.h"

#include <QList>

class DayPlan;

// Codes of one frame against its neighbours (start side / end side):
// 0 meets/meets, 1 overlap/meets, 2 meets/overlap, 3 overlap/overlap, 4 gap/meets,
// 5 meets/gap, 6 gap/gap, 7 gap/overlap, 8 overlap/gap.
enum CheckCode : int {
    kCheckOk = 0,
    kCheckStartOverlap = 1,
    kCheckEndOverlap = 2,
    kCheckBothOverlap = 3,
    kCheckStartGap = 4,
    kCheckEndGap = 5,
    kCheckBothGap = 6,
    kCheckStartGapEndOverlap = 7,
    kCheckStartOverlapEndGap = 8,
    // Not a slot code: the dialog code for a day whose durations add up to over 24 hours.
    kCheckOverTotal = 9,
};

struct PlanCheckResult {
    QList<int> codes; // one per slot; 0 for unused slots
    bool overTotal = false;
    int problems = 0; // frames with a non-zero code
};

// Checks `frame` (normally a copy of slot i) against the neighbours of slot i in `plan`,
// times compared in clock form. The first frame's previous is the last one and the last
// frame's next is the first. 0 when i is out of range or the plan has no frames.
int checkFrame(const DayPlan& plan, int i, const ScheduleFrame& frame);

// Checks every named slot and whether the durations add up to more than 24:00:00.
PlanCheckResult checkPlan(const DayPlan& plan);
