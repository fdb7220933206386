// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_plan.h"
#include "schedule_time.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <span>

// Time spent on one item name of a day (or a week).
struct CountRow {
    QString name;
    quint32 color = 0;  // of the first frame with the name
    ScheduleTime total; // hours not wrapped at 24

    friend bool operator==(const CountRow&, const CountRow&) = default;
};

// One row per distinct item name (exact, case-sensitive), in order of first appearance over
// all slots of the plan, with the summed durations of all frames of that name.
QList<CountRow> computeTotals(const DayPlan& plan);

// One weekday of a week schedule, as the schedule files gave it.
struct WeekDayPlan {
    int declaredFrames = 0;        // frame count in the file's header; 0 when missing
    const DayPlan* plan = nullptr; // the loaded day; nullptr when it did not load
};

// The week's days, in week order, concatenated into one plan with room for the declared
// frame counts + 16; nullopt when nothing is declared or no day loaded. A file named on
// several weekdays counts once per weekday, so the totals are weekly totals.
std::optional<DayPlan> combineWeekPlans(std::span<const WeekDayPlan> days);
