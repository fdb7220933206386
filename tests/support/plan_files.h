// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Day files for the tests that run tdmk on them: an item, and a plan written as a .dts.

#include "day_plan.h"
#include "schedule_file.h"
#include "schedule_frame.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>

inline ScheduleFrame makeFrame(ScheduleTime start, ScheduleTime duration, const QString& name,
                               quint32 color = ScheduleFrame::kDefaultColor,
                               const QString& memo = QString()) {
    ScheduleFrame frame;
    frame.setStart(start);
    frame.setDuration(duration);
    frame.setName(name);
    frame.setColor(color);
    frame.setMemo(memo);
    return frame;
}

// The frames in this order under `title`, written with no backup and no question.
inline void writePlan(const QString& path, const QList<ScheduleFrame>& frames,
                      const QString& title = QString()) {
    DayPlan plan;
    for (const ScheduleFrame& frame : frames)
        plan.append(frame);
    ScheduleFile file;
    file.setPath(path);
    file.setTitle(title);
    file.setSaveFlags(0);
    ASSERT_EQ(file.write(plan), 0);
}
