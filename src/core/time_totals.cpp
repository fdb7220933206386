// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_totals.h"

#include <QSet>

#include <algorithm>

// Lists the time planned under each item name, and joins the days of a week into one plan that can
// be totalled in the same way. The set of seen names keeps a repeated name to one row, since
// timeOfName is asked once for the whole plan.
QList<CountRow> computeTotals(const DayPlan& plan) {
    QList<CountRow> rows;
    QSet<QString> seen;
    for (int i = 0; i < plan.capacity(); ++i) {
        const ScheduleFrame& frame = *plan.item(i);
        if (!frame.isUsed() || seen.contains(frame.name()))
            continue;
        seen.insert(frame.name());
        rows.append({frame.name(), frame.color(), plan.timeOfName(frame.name())});
    }
    return rows;
}

std::optional<DayPlan> combineWeekPlans(std::span<const WeekDayPlan> days) {
    int declared = 0;
    for (const WeekDayPlan& day : days)
        declared += std::max(day.declaredFrames, 0);
    if (declared == 0)
        return std::nullopt;

    DayPlan combined(declared + 16);
    bool loaded = false;
    for (const WeekDayPlan& day : days) {
        if (day.plan == nullptr)
            continue;
        // A loaded day without frames counts too, so the result may be an empty plan.
        loaded = true;
        const int n = day.plan->count();
        for (int i = 0; i < n; ++i) {
            // A true result ends this day only; later days are still tried.
            if (combined.append(*day.plan->item(i)))
                break; // a day holding more frames than its file declared: keep what fits
        }
    }
    if (!loaded)
        return std::nullopt;
    return combined;
}
