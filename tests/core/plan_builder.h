#pragma once

#include "j_day_plan.h"
#include "j_schedule_frame.h"
#include "qt_printers.h"

#include <QString>

#include <initializer_list>

// A frame from hours and minutes, for readable test plans.
inline JScheduleFrame makeFrame(const QString& name, int startHour, int startMinute,
                                int lengthHours, int lengthMinutes, quint32 color = 0xFFFFFF) {
    JScheduleFrame frame;
    frame.setName(name);
    frame.setStart(JSchTime(quint8(startHour), quint8(startMinute), 0));
    frame.setDuration(JSchTime(quint8(lengthHours), quint8(lengthMinutes), 0));
    frame.setColor(color);
    return frame;
}

inline JDayPlan makePlan(std::initializer_list<JScheduleFrame> frames, int capacity = 50) {
    JDayPlan plan(capacity);
    for (const JScheduleFrame& frame : frames)
        plan.append(frame);
    return plan;
}
