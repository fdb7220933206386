// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan_fixes.h"

#include "day_plan.h"
#include "free_frame.h"
#include "plan_check.h"

#include <QCoreApplication>

namespace {

// Turns the codes of checkPlan into sentences about one frame and into corrected copies of the
// whole day. The four predicates split a code into what lies before and what lies after a frame,
// and a two-sided code answers yes to two of them. Both repairs act on the after side alone, so a
// frame answers for its own end and a boundary is not repaired twice. They return new lists and
// leave the plan as it was.
bool gapAfter(int code) {
    return code == kCheckEndGap || code == kCheckBothGap || code == kCheckStartOverlapEndGap;
}

bool gapBefore(int code) {
    return code == kCheckStartGap || code == kCheckBothGap || code == kCheckStartGapEndOverlap;
}

bool overlapAfter(int code) {
    return code == kCheckEndOverlap || code == kCheckBothOverlap ||
           code == kCheckStartGapEndOverlap;
}

bool overlapBefore(int code) {
    return code == kCheckStartOverlap || code == kCheckBothOverlap ||
           code == kCheckStartOverlapEndGap;
}

// Wraps the hour first, as an end may pass midnight: 22:00 plus 3 hours is stored as 25:00 and
// shown as 01:00. Seconds are dropped.
QString clock(const ScheduleTime& time) {
    return time.clockForm().formatTime(u':', true, true);
}

QString tr(const char* text) {
    return QCoreApplication::translate("PlanFixes", text);
}

// "A" 09:00-12:00 runs past the start of "B" at 11:00.
QString overlapLine(const ScheduleFrame& first, const ScheduleFrame& second) {
    // The texts go into one arg() call, which replaces all places in a single pass, so an item
    // name that contains "%2" is not itself filled in.
    return tr("\"%1\" %2-%3 runs past the start of \"%4\" at %5.")
        .arg(first.name(), clock(first.start()), clock(first.end()), second.name(),
             clock(second.start()));
}

QString gapLine(const ScheduleFrame& first, const ScheduleFrame& second) {
    return tr("Nothing is planned from %1 to %2, between \"%3\" and \"%4\".")
        .arg(clock(first.end()), clock(second.start()), first.name(), second.name());
}

bool anyFrameChecks(const DayPlan& plan, bool (*test)(int code)) {
    const PlanCheckResult result = checkPlan(plan);
    for (int i = 0; i < plan.count(); ++i) {
        if (test(result.codes.value(i)))
            return true;
    }
    return false;
}

// Position i in the list is position i in the plan, which framesWithOverlapsEnded relies on when
// it writes to frames[i].
QList<ScheduleFrame> framesOf(const DayPlan& plan) {
    QList<ScheduleFrame> frames;
    for (int i = 0; i < plan.count(); ++i)
        frames.append(*plan.item(i));
    return frames;
}

} // namespace

// The side before the frame is reported first, so kCheckStartOverlapEndGap gives the overlap with
// the previous frame, then the gap before the next. A missing or unnamed frame gives an empty list
// before its neighbours are looked up.
QStringList conflictDetails(const DayPlan& plan, int i, int code) {
    const ScheduleFrame* frame = plan.item(i);
    if (frame == nullptr || !frame->isUsed())
        return {};
    const ScheduleFrame& previous = *plan.item(plan.previousIndex(i));
    const ScheduleFrame& next = *plan.item(plan.nextIndex(i));
    QStringList lines;
    if (overlapBefore(code))
        lines << overlapLine(previous, *frame);
    if (gapBefore(code))
        lines << gapLine(previous, *frame);
    if (overlapAfter(code))
        lines << overlapLine(*frame, next);
    if (gapAfter(code))
        lines << gapLine(*frame, next);
    return lines;
}

// Tests the same side as framesWithGapsFilled, so true means that filling inserts at least one
// frame.
bool hasGap(const DayPlan& plan) {
    return anyFrameChecks(plan, gapAfter);
}

bool hasEndOverlap(const DayPlan& plan) {
    return anyFrameChecks(plan, overlapAfter);
}

QList<ScheduleFrame> framesWithGapsFilled(const DayPlan& plan) {
    const PlanCheckResult result = checkPlan(plan);
    const ScheduleFrame free = freeFrame();
    QList<ScheduleFrame> frames;
    for (int i = 0; i < plan.count(); ++i) {
        frames.append(*plan.item(i));
        if (!gapAfter(result.codes.value(i)))
            continue;
        // Subtraction adds one day at most, so both times are brought to hours 0..23 first. An end
        // at 25:00 becomes 01:00, and a next start at 07:00 then leaves 6 hours to fill.
        const ScheduleTime end = plan.item(i)->end().clockForm();
        const ScheduleTime next = plan.item(plan.nextIndex(i))->start().clockForm();
        ScheduleFrame filler = free;
        filler.setStart(end);
        filler.setDuration(next - end);
        frames.append(filler);
    }
    return frames;
}

QList<ScheduleFrame> framesWithOverlapsEnded(const DayPlan& plan) {
    const PlanCheckResult result = checkPlan(plan);
    QList<ScheduleFrame> frames = framesOf(plan);
    for (int i = 0; i < plan.count(); ++i) {
        if (!overlapAfter(result.codes.value(i)))
            continue;
        // Only the duration changes: 09:00-12:00 before a start at 11:00 becomes 2 hours long.
        // Across midnight, 23:00 before 01:00 also gives 2 hours.
        const ScheduleTime start = plan.item(i)->start().clockForm();
        const ScheduleTime next = plan.item(plan.nextIndex(i))->start().clockForm();
        frames[i].setDuration(next - start);
    }
    return frames;
}
