#include "retime_rules.h"

#include "j_day_plan.h"

namespace retime_rules {

namespace {

// A frame that is its own neighbour (a one-frame day) meets itself after a whole day, not
// after no time at all.
JSchTime spanBetween(const JSchTime& from, const JSchTime& to, bool alone) {
    const JSchTime span = to - from;
    return alone && span.isZero() ? JSchTime(24, 0, 0) : span;
}

} // namespace

int loggedColumn(int kind) {
    return kind == StartFromPreviousKeepDuration || kind == StartFromPreviousKeepEnd ? 1 : 3;
}

bool retime(JDayPlan& plan, int kind, int a) {
    const int n = plan.count();
    if (a < 0 || a >= n || kind < StartFromPreviousKeepDuration || kind > BothToNeighbours)
        return false;
    // Both neighbours are read before anything changes.
    const JScheduleFrame prev = *plan.item(plan.previousIndex(a));
    const JScheduleFrame next = *plan.item(plan.nextIndex(a));
    const bool alone = n == 1;
    JScheduleFrame& frame = *plan.item(a);

    const auto startFromPrevious = [&](bool keepEnd) {
        const JSchTime oldEnd = frame.end();
        frame.setStart(prev.end().clockForm());
        if (keepEnd)
            frame.setDuration(spanBetween(frame.start(), oldEnd.clockForm(), alone));
    };
    switch (kind) {
    case StartFromPreviousKeepDuration:
        startFromPrevious(false);
        break;
    case StartFromPreviousKeepEnd:
        startFromPrevious(true);
        break;
    case EndToNextKeepDuration:
        frame.setStart((next.start() - frame.duration()).clockForm());
        break;
    case EndToNextKeepStart:
        frame.setDuration(spanBetween(frame.start(), next.start(), alone));
        break;
    case BothToNeighbours:
        startFromPrevious(true);
        frame.setDuration(spanBetween(frame.start(), next.start(), alone));
        break;
    }
    return true;
}

} // namespace retime_rules
