// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_check_report.h"

#include "day_schedule.h"

#include "day_plan.h"

#include <algorithm>

namespace cli {

namespace {

// A code describes both sides of a frame at once, so it is split into two numbers that index the
// text tables below. kCheckStartGapEndOverlap gives start 2 and end 1: "starts: leaves a gap after
// the previous frame; ends: overlaps the next frame".
QString codeMeaning(int code) {
    int start = 0; // 0 meets, 1 overlap, 2 gap
    int end = 0;
    switch (code) {
    case kCheckStartOverlap:
        start = 1;
        break;
    case kCheckEndOverlap:
        end = 1;
        break;
    case kCheckBothOverlap:
        start = end = 1;
        break;
    case kCheckStartGap:
        start = 2;
        break;
    case kCheckEndGap:
        end = 2;
        break;
    case kCheckBothGap:
        start = end = 2;
        break;
    case kCheckStartGapEndOverlap:
        start = 2, end = 1;
        break;
    case kCheckStartOverlapEndGap:
        start = 1, end = 2;
        break;
    // Leaves both sides at 0, so kCheckOk, and also a code this switch does not list, reads as
    // meeting both neighbours.
    default:
        break;
    }
    // The order of the texts in both tables has to follow the numbers set above: meets, overlaps,
    // gap.
    static const char* const startTexts[] = {"meets the previous frame",
                                             "overlaps the previous frame",
                                             "leaves a gap after the previous frame"};
    static const char* const endTexts[] = {"meets the next frame", "overlaps the next frame",
                                           "leaves a gap before the next frame"};
    return QStringLiteral("starts: %1; ends: %2")
        .arg(QLatin1String(startTexts[start]), QLatin1String(endTexts[end]));
}

} // namespace

QString checkReport(const DayPlan& plan, const PlanCheckResult& result, bool problemsOnly) {
    // The width is taken over the whole plan, including frames that problemsOnly leaves out, so
    // the columns are the same in both kinds of report.
    qsizetype itemWidth = 0;
    for (int i = 0; i < plan.count(); ++i)
        itemWidth = std::max(itemWidth, plan.item(i)->name().size());
    QString out;
    for (int i = 0; i < plan.count(); ++i) {
        // value() answers a default when there is no code at this index, so a result with fewer
        // codes than the plan has frames does not read out of range.
        const int code = result.codes.value(i);
        if (problemsOnly && code == kCheckOk)
            continue;
        const ScheduleFrame& frame = *plan.item(i);
        out += QStringLiteral("%1  %2-%3  %4  code %5: %6\n")
                   .arg(i + 1, 2)
                   .arg(interchange::timeText(frame.start()),
                        interchange::timeText(frame.end().clockForm()),
                        frame.name().leftJustified(itemWidth))
                   .arg(code)
                   .arg(codeMeaning(code));
    }
    // The total and the verdict are printed even when problemsOnly has left no frame to list.
    out += QStringLiteral("Total: %1%2\n")
               .arg(interchange::timeText(plan.totalTime()),
                    result.overTotal ? QStringLiteral(" (over 24 hours)") : QString());
    // Frames that all meet can still add up to more than a day. The verdict then reads "0 frame(s)
    // with a gap or an overlap, total over 24 hours", which is why the total is named separately
    // from the count.
    out += isConsistent(result)
               ? QStringLiteral("The day is consistent.\n")
               : QStringLiteral("The day is not consistent: %1 frame(s) with a gap or "
                                "an overlap%2.\n")
                     .arg(result.problems)
                     .arg(result.overTotal ? QStringLiteral(", total over 24 hours") : QString());
    return out;
}

} // namespace cli
