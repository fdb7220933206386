// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan_check.h"

#include "day_plan.h"

namespace {

constexpr int kDaySeconds = 24 * 3600;

int clockSeconds(const ScheduleTime& t) {
    return t.clockForm().totalSeconds();
}

// Whether the clock time x falls within the frame, going forward from its start past
// midnight. Measured by the duration, not by the clock form of the end: a frame of a whole
// day ends where it starts, yet it covers every time rather than none.
bool inside(int x, const ScheduleFrame& frame) {
    const int offset = (x - clockSeconds(frame.start()) + kDaySeconds) % kDaySeconds;
    return offset < frame.duration().totalSeconds();
}

// A frame alone in the day is its own neighbour on both sides: it closes the circle only
// when it lasts exactly a day. Comparing it with itself by clock times would find its start
// inside itself and call a 13:00-14:00 day an overlap when it leaves 23 hours unplanned.
int checkOnlyFrame(const ScheduleFrame& frame) {
    const int length = frame.duration().totalSeconds();
    if (length == kDaySeconds)
        return kCheckOk;
    return length < kDaySeconds ? kCheckBothGap : kCheckBothOverlap;
}

int combine(int startSide, int endSide) {
    switch (startSide) {
    case kCheckOk:
        return endSide;
    case kCheckStartOverlap:
        return endSide == kCheckEndOverlap ? kCheckBothOverlap
               : endSide == kCheckEndGap   ? kCheckStartOverlapEndGap
                                           : kCheckStartOverlap;
    default:
        return endSide == kCheckEndOverlap ? kCheckStartGapEndOverlap
               : endSide == kCheckEndGap   ? kCheckBothGap
                                           : kCheckStartGap;
    }
}

} // namespace

int checkFrame(const DayPlan& plan, int i, const ScheduleFrame& frame) {
    if (i < 0 || i >= plan.capacity() || plan.count() == 0)
        return kCheckOk;
    const int previous = plan.previousIndex(i);
    const int following = plan.nextIndex(i);
    if (previous == i && following == i)
        return checkOnlyFrame(frame);
    const ScheduleFrame& prev = *plan.item(previous);
    const ScheduleFrame& next = *plan.item(following);
    const int cs = clockSeconds(frame.start());
    const int ns = clockSeconds(next.start());

    int startSide = kCheckOk;
    if (cs != clockSeconds(prev.end()))
        startSide = inside(cs, prev) ? kCheckStartOverlap : kCheckStartGap;
    int endSide = kCheckOk;
    if (clockSeconds(frame.end()) != ns)
        endSide = inside(ns, frame) ? kCheckEndOverlap : kCheckEndGap;
    return combine(startSide, endSide);
}

PlanCheckResult checkPlan(const DayPlan& plan) {
    PlanCheckResult result;
    result.codes.fill(0, plan.capacity());
    // Counted in seconds so that many long frames cannot wrap the byte of hours and pass.
    int totalSeconds = 0;
    for (int i = 0; i < plan.capacity(); ++i) {
        const ScheduleFrame& frame = *plan.item(i);
        if (!frame.isUsed())
            continue;
        const int code = checkFrame(plan, i, frame);
        result.codes[i] = code;
        if (code != kCheckOk)
            ++result.problems;
        totalSeconds += frame.duration().totalSeconds();
    }
    result.overTotal = totalSeconds > 24 * 3600;
    return result;
}
