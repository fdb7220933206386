// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_files.h"

#include "bench_plan.h"
#include "schedule_file.h"
#include "week_schedule.h"
#include "week_schedule_file.h"

#include <QFileInfo>

// Saves one generated day and reports success only when the write returns 0; writeBenchWeek makes
// its seven day files through it.
bool writeBenchDay(const QString& path, int frames, BenchNames names) {
    ScheduleFile day;
    day.setPath(path);
    day.setTitle(names == BenchNames::Ascii ? QStringLiteral("Weekday") : QStringLiteral("平日"));
    day.setSaveFlags(0);
    return day.write(benchPlan(frames, names)) == 0;
}

bool writeBenchWeek(const QString& path, int frames, BenchNames names) {
    WeekSchedule week;
    for (int i = 0; i < WeekSchedule::DayCount; ++i) {
        const QString day = QStringLiteral("%1.day%2.dts").arg(path).arg(i);
        if (!writeBenchDay(day, frames, names))
            return false;
        // The week records an absolute path, however `path` was given: week.dtw leads to
        // week.dtw.day0.dts and so on.
        week.setDayFile(i, QFileInfo(day).absoluteFilePath());
    }
    WeekScheduleFile file;
    file.setPath(path);
    file.setWriteFlags(0);
    return file.write(week) == 0;
}
