#pragma once

#include "j_day_plan.h"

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

inline JDayPlan makePlan(std::initializer_list<FrameSpec> specs) {
    JDayPlan plan;
    plan.clear(false);
    for (const FrameSpec& spec : specs) {
        JScheduleFrame frame;
        frame.setStart(JSchTime(quint8(spec.startHour), quint8(spec.startMinute), 0));
        frame.setDuration(JSchTime(quint8(spec.durationHours), quint8(spec.durationMinutes), 0));
        frame.setName(spec.name);
        frame.setColor(spec.color);
        frame.setMemo(spec.memo);
        plan.append(frame);
    }
    return plan;
}
