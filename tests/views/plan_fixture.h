// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_plan.h"

#include <QString>

// Builds day plans for the graph tests.
struct FrameSpec {
    int startHour;
    int startMinute;
    int durationHours;
    int durationMinutes;
    QString name;
    quint32 color;
    QString memo = {};
};

// Frames are appended in the order listed, with zero seconds; nothing here sorts them or checks
// for overlaps.
inline DayPlan makePlan(std::initializer_list<FrameSpec> specs) {
    DayPlan plan;
    plan.clear(false);
    for (const FrameSpec& entry : specs) {
        ScheduleFrame frame;
        // The narrowing to quint8 wraps values outside 0 to 255, so specs must stay within that
        // range.
        frame.setStart(ScheduleTime(quint8(entry.startHour), quint8(entry.startMinute), 0));
        frame.setDuration(
            ScheduleTime(quint8(entry.durationHours), quint8(entry.durationMinutes), 0));
        frame.setName(entry.name);
        frame.setColor(entry.color);
        frame.setMemo(entry.memo);
        plan.append(frame);
    }
    return plan;
}
