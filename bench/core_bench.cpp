// SPDX-License-Identifier: GPL-3.0-or-later
// The QtCore-only hot paths the clock tick and the file commands run: finding the running
// frame, the consistency check, the alarm engine's per-second check, and the schedule file
// and week count round trips.
#include "alarm_engine.h"
#include "alarm_settings.h"
#include "bench_plan.h"
#include "schedule_file.h"
#include "time_totals.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>

namespace {

constexpr int kFullDay = DayPlan::kDefaultCapacity;

ScheduleTime secondOfDay(int second) {
    return ScheduleTime(quint8(second / 3600), quint8(second / 60 % 60), quint8(second % 60));
}

void BM_FrameAt(benchmark::State& state) {
    const DayPlan plan = benchPlan(int(state.range(0)));
    int second = 0;
    for (auto _ : state) {
        second = (second + 97) % 86400;
        benchmark::DoNotOptimize(plan.frameAt(secondOfDay(second)));
    }
}
BENCHMARK(BM_FrameAt)->Arg(13)->Arg(kFullDay)->Unit(benchmark::kNanosecond);

void BM_PlanCheck(benchmark::State& state) {
    DayPlan plan = benchPlan(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(plan.check());
}
BENCHMARK(BM_PlanCheck)->Arg(13)->Arg(kFullDay)->Unit(benchmark::kMicrosecond);

// Sound and pop-up alarms at the end and 5 and 10 minutes before it, watching a frame whose
// alarm points lie ahead: the per-second evaluation that runs all day.
void BM_AlarmCheck(benchmark::State& state) {
    AlarmSettings config(4);
    config.setAlarmTypes(AlarmSettings::SoundAlarm | AlarmSettings::PopupAlarm);
    config.setPointEnabledMask(0x7);
    config.setLeadMinutes(0, 0);
    config.setLeadMinutes(1, 5);
    config.setLeadMinutes(2, 10);
    ScheduleFrame frame;
    frame.setStart(ScheduleTime(9, 0, 0));
    frame.setDuration(ScheduleTime(8, 0, 0));
    frame.setName(QStringLiteral("仕事"));
    AlarmEngine alarm;
    alarm.setConfig(&config);
    alarm.applyAlarmTypes();
    alarm.watch(&frame);
    const QDateTime midnight(QDate(2026, 12, 14), QTime(0, 0), Qt::UTC);
    int second = 9 * 3600;
    for (auto _ : state) {
        // Seconds walk through 9:00-16:00, far from the points, and start over.
        second = second + 1 < 16 * 3600 ? second + 1 : 9 * 3600;
        alarm.check(midnight.addSecs(second));
        if (alarm.rearmPending())
            alarm.watch(&frame);
    }
}
BENCHMARK(BM_AlarmCheck)->Unit(benchmark::kNanosecond);

void BM_ScheduleFileWrite(benchmark::State& state) {
    QTemporaryDir dir;
    const DayPlan plan = benchPlan(kFullDay);
    ScheduleFile file;
    file.setPath(dir.filePath(QStringLiteral("day.dts")));
    file.setTitle(QStringLiteral("平日"));
    file.setSaveFlags(0);
    for (auto _ : state) {
        if (file.write(plan) != 0)
            state.SkipWithError("the schedule file was not written");
    }
}
BENCHMARK(BM_ScheduleFileWrite)->Unit(benchmark::kMicrosecond);

void BM_ScheduleFileRead(benchmark::State& state) {
    QTemporaryDir dir;
    ScheduleFile writer;
    writer.setPath(dir.filePath(QStringLiteral("day.dts")));
    writer.setSaveFlags(0);
    writer.write(benchPlan(kFullDay));
    ScheduleFile reader;
    reader.setPath(writer.path());
    for (auto _ : state) {
        const DayPlan* plan = reader.read();
        if (plan == nullptr)
            state.SkipWithError("the schedule file was not read");
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(BM_ScheduleFileRead)->Unit(benchmark::kMicrosecond);

// What the week schedule count does before painting: seven day files, each asked for its
// frame count and read, joined into one plan and totalled per item name.
void BM_WeekCount(benchmark::State& state) {
    QTemporaryDir dir;
    std::array<QString, 7> paths;
    for (int i = 0; i < 7; ++i) {
        ScheduleFile writer;
        paths[std::size_t(i)] = dir.filePath(QStringLiteral("day%1.dts").arg(i));
        writer.setPath(paths[std::size_t(i)]);
        writer.setSaveFlags(0);
        writer.write(benchPlan(kFullDay - i));
    }
    for (auto _ : state) {
        std::array<ScheduleFile, 7> files;
        std::array<WeekDayPlan, 7> days;
        for (std::size_t i = 0; i < 7; ++i) {
            days[i].declaredFrames = files[i].frameCountOf(paths[i]);
            files[i].setPath(paths[i]);
            days[i].plan = files[i].read();
        }
        const std::optional<DayPlan> week = combineWeekPlans(days);
        if (!week)
            state.SkipWithError("no day of the week was read");
        benchmark::DoNotOptimize(computeTotals(*week));
    }
}
BENCHMARK(BM_WeekCount)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
