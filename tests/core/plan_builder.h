// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_plan.h"
#include "qt_printers.h"
#include "schedule_frame.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

// A frame from hours and minutes, for readable test plans.
inline ScheduleFrame makeFrame(const QString& name, int startHour, int startMinute, int lengthHours,
                               int lengthMinutes, quint32 color = 0xFFFFFF) {
    ScheduleFrame frame;
    frame.setName(name);
    // The casts keep the low eight bits, so hours and minutes should stay within 0 to 255. Minutes
    // above 59 are carried into the hours by ScheduleTime.
    frame.setStart(ScheduleTime(quint8(startHour), quint8(startMinute), 0));
    frame.setDuration(ScheduleTime(quint8(lengthHours), quint8(lengthMinutes), 0));
    frame.setColor(color);
    return frame;
}

// "name start+length" per frame, as the list shows them.
inline QStringList describeFrames(const QList<ScheduleFrame>& frames) {
    QStringList lines;
    // Work at 9:00 for four hours becomes "Work 09:00+04:00". Seconds are dropped, so frames that
    // differ by seconds alone give the same line.
    for (const ScheduleFrame& f : frames)
        lines << f.name() + u' ' + f.start().formatTime(u':', true, true) + u'+' +
                     f.duration().formatTime(u':', true, true);
    return lines;
}

inline DayPlan makePlan(std::initializer_list<ScheduleFrame> frames, int capacity = 50) {
    DayPlan plan(capacity);
    // The order of the list is kept, and it matters: plan checks compare each frame with its
    // neighbours in the list.
    for (const ScheduleFrame& frame : frames)
        plan.append(frame);
    return plan;
}
