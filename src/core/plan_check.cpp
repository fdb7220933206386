#include "plan_check.h"

#include "day_plan.h"

namespace {

// Whether x lies in [s, e) on a 24-hour clock; s > e means the interval passes midnight.
bool inside(const ScheduleTime& x, const ScheduleTime& s, const ScheduleTime& e) {
    if (s <= e)
        return s <= x && x < e;
    return x >= s || x <= e;
}

} // namespace

int checkFrame(const DayPlan& plan, int i, const ScheduleFrame& frame) {
    if (i < 0 || i >= plan.capacity() || plan.count() == 0)
        return kCheckOk;
    const ScheduleFrame& prev = *plan.item(plan.previousIndex(i));
    const ScheduleFrame& next = *plan.item(plan.nextIndex(i));
    const ScheduleTime ps = prev.start().clockForm();
    const ScheduleTime pe = prev.end().clockForm();
    const ScheduleTime cs = frame.start().clockForm();
    const ScheduleTime ce = frame.end().clockForm();
    const ScheduleTime ns = next.start().clockForm();

    int startSide = kCheckOk;
    if (cs != pe)
        startSide = inside(cs, ps, pe) ? kCheckStartOverlap : kCheckStartGap;
    int endSide = kCheckOk;
    if (ce != ns)
        endSide = inside(ns, cs, ce) ? kCheckEndOverlap : kCheckEndGap;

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
