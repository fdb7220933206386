// SPDX-License-Identifier: GPL-3.0-or-later
#include "retime_rules.h"

#include "day_plan.h"

namespace retime_rules {

namespace {

// A frame that is its own neighbour (a one-frame day) meets itself after a whole day, not
// after no time at all.
ScheduleTime spanBetween(const ScheduleTime& from, const ScheduleTime& to, bool alone) {
    // The zero test applies only to a lone frame: with several frames, two boundaries that meet
    // really do leave no time between them.
    const ScheduleTime span = to - from;
    return alone && span.isZero() ? ScheduleTime(24, 0, 0) : span;
}

} // namespace

int loggedColumn(int kind) {
    return kind == StartFromPreviousKeepDuration || kind == StartFromPreviousKeepEnd ? 1 : 3;
}

bool retime(DayPlan& plan, int kind, int a) {
    const int n = plan.count();
    // The kind check is a range test, so it holds only while the enum values run without gaps from
    // the first to the last.
    if (a < 0 || a >= n || kind < StartFromPreviousKeepDuration || kind > BothToNeighbours)
        return false;
    // Both neighbours are read before anything changes.
    const ScheduleFrame prev = *plan.item(plan.previousIndex(a));
    // Copies, not references: in a one-frame plan this is the frame being retimed, and setStart
    // would otherwise change next.start() before BothToNeighbours reads it.
    const ScheduleFrame next = *plan.item(plan.nextIndex(a));
    const bool alone = n == 1;
    ScheduleFrame& frame = *plan.item(a);

    const auto startFromPrevious = [&](bool keepEnd) {
        // Taken before setStart, because moving the start while the duration stays also moves the
        // end.
        const ScheduleTime oldEnd = frame.end();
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
        // With the next frame at 14:00 and a duration of 1:30, the start becomes 12:30.
        frame.setStart((next.start() - frame.duration()).clockForm());
        break;
    case EndToNextKeepStart:
        frame.setDuration(spanBetween(frame.start(), next.start(), alone));
        break;
    case BothToNeighbours:
        // The start has to move first, since the span is measured from it. If the previous frame
        // ends at 9:00 and the next starts at 11:00, the result is 9:00 with two hours; the
        // duration set by this call is replaced on the next line.
        startFromPrevious(true);
        frame.setDuration(spanBetween(frame.start(), next.start(), alone));
        break;
    }
    return true;
}

} // namespace retime_rules
