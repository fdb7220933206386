// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the count view at the main window's size: one day's totals, and a week's (seven
// full days joined) as the week schedule count shows them.
#include "bench_plan.h"
#include "count_bar_graph.h"
#include "time_totals.h"

#include <QWidget>

#include <benchmark/benchmark.h>

#include <array>

namespace {

// The main window's view panel on a 1920 x 1080 screen.
const QSize kPanel(750, 704);

void paintCount(benchmark::State& state, const DayPlan& plan) {
    QWidget panel;
    panel.resize(kPanel);
    CountBarGraph count(&panel);
    for (auto _ : state) {
        count.showDayCount(&plan, &panel, kPanel.width() - 16, kPanel.height() - 16);
        benchmark::DoNotOptimize(count.rowCount());
    }
}

void BM_DayCountRedraw(benchmark::State& state) {
    paintCount(state, benchPlan(DayPlan::kDefaultCapacity));
}
BENCHMARK(BM_DayCountRedraw)->Unit(benchmark::kMillisecond);

void BM_WeekCountRedraw(benchmark::State& state) {
    std::array<DayPlan, 7> plans;
    std::array<WeekDayPlan, 7> days;
    for (std::size_t i = 0; i < 7; ++i) {
        plans[i] = benchPlan(DayPlan::kDefaultCapacity - int(i));
        days[i].declaredFrames = plans[i].count();
        days[i].plan = &plans[i];
    }
    paintCount(state, *combineWeekPlans(days));
}
BENCHMARK(BM_WeekCountRedraw)->Unit(benchmark::kMillisecond);

} // namespace
