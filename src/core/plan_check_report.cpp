// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan_check_report.h"

#include "day_plan.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Every marked text here uses the context "PlanCheckReport"; the two must stay equal or the
// translations are not found.
QString tr(const char* text) {
    return QCoreApplication::translate("PlanCheckReport", text);
}

QString timeText(const ScheduleTime& time) {
    return time.formatTime(u':', true, false);
}

// Splits a slot code into its start side and end side, so that three texts for each side cover all
// nine codes. Code 7 gives start = 2 and end = 1: a gap before the frame and an overlap after it.
// A code without a case reads as meeting on both sides.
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
    default:
        break;
    }
    // Indexed by the side values above, so the order must stay meets, overlap, gap.
    static const char* const startTexts[] = {
        QT_TRANSLATE_NOOP("PlanCheckReport", "meets the previous frame"),
        QT_TRANSLATE_NOOP("PlanCheckReport", "overlaps the previous frame"),
        QT_TRANSLATE_NOOP("PlanCheckReport", "leaves a gap after the previous frame")};
    static const char* const endTexts[] = {
        QT_TRANSLATE_NOOP("PlanCheckReport", "meets the next frame"),
        QT_TRANSLATE_NOOP("PlanCheckReport", "overlaps the next frame"),
        QT_TRANSLATE_NOOP("PlanCheckReport", "leaves a gap before the next frame")};
    return tr("starts: %1; ends: %2").arg(tr(startTexts[start]), tr(endTexts[end]));
}

} // namespace

// The codes are matched to frames by slot index, so result must come from checking this plan in
// its present state.
QString planCheckReport(const DayPlan& plan, const PlanCheckResult& result, bool problemsOnly) {
    qsizetype itemWidth = 0;
    // Measured over all frames in use, even those that problemsOnly hides, so the column width
    // does not depend on the filter.
    for (int i = 0; i < plan.count(); ++i)
        itemWidth = std::max(itemWidth, plan.item(i)->name().size());
    QString out;
    for (int i = 0; i < plan.count(); ++i) {
        // value() answers 0, the code for no problem, if the list is shorter than the plan.
        const int code = result.codes.value(i);
        if (problemsOnly && code == kCheckOk)
            continue;
        const ScheduleFrame& frame = *plan.item(i);
        // Each arg() call fills the lowest markers left, so the calls must stay in marker order:
        // the row number, then three texts at once, then the code and its meaning.
        out += tr("%1  %2-%3  %4  code %5: %6")
                   .arg(i + 1, 2)
                   .arg(timeText(frame.start()), timeText(frame.end().clockForm()),
                        frame.name().leftJustified(itemWidth))
                   .arg(code)
                   .arg(codeMeaning(code)) +
               u'\n';
    }
    // The remark depends on the checker's sum in plain seconds, not on the printed total. This
    // line and the verdict appear even when every row was filtered out.
    out += tr("Total: %1%2")
               .arg(timeText(plan.totalTime()),
                    result.overTotal ? tr(" (over 24 hours)") : QString()) +
           u'\n';
    out += (isConsistent(result)
                ? tr("The day is consistent.")
                : tr("The day is not consistent: %1 frame(s) with a gap or an overlap%2.")
                      .arg(result.problems)
                      .arg(result.overTotal ? tr(", total over 24 hours") : QString())) +
           u'\n';
    return out;
}
