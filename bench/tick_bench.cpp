// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window costs through its own paths: the one-second tick in each view (alone
// while nothing changes, and with a moving clock and the repaint it causes), a redraw of the
// shown graph from the day, and the week count from a click on its button. Run on an X
// server (QT_QPA_PLATFORM=xcb) the repaints go through it, as on a desktop.
#include "day_plan.h"
#include "idle_window.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Runs `step` in a window showing `view`, with a day of `frames` items (or a week).
template <class Step>
void inWindow(benchmark::State& state, IdleWindow::View view, int frames, bool week, Step step) {
    IdleWindow idle(frames, week);
    if (!idle.show(view)) {
        state.SkipWithError(idle.why().toUtf8().constData());
        return;
    }
    for (auto _ : state)
        step(idle);
}

const IdleWindow::View kViews[] = {IdleWindow::List, IdleWindow::Pie, IdleWindow::Timeline,
                                   IdleWindow::Skin};

void registerAll() {
    for (IdleWindow::View view : kViews) {
        const std::string name = IdleWindow::viewName(view);
        benchmark::RegisterBenchmark(("BM_ClockTickUnchanged/" + name).c_str(),
                                     [view](benchmark::State& state) {
                                         inWindow(state, view, 13, false,
                                                  [](IdleWindow& idle) { idle.tickUnchanged(); });
                                     })
            ->Unit(benchmark::kMicrosecond);
        // The clock moves a second each time; every 60th crosses a minute, where the time
        // mark moves.
        benchmark::RegisterBenchmark(("BM_ClockTickPainted/" + name).c_str(),
                                     [view](benchmark::State& state) {
                                         inWindow(state, view, 13, false,
                                                  [](IdleWindow& idle) { idle.tickAndPaint(); });
                                     })
            ->Unit(benchmark::kMicrosecond);
    }
    for (IdleWindow::View view : {IdleWindow::Pie, IdleWindow::Timeline}) {
        for (int frames : {1, 13, 50}) {
            const std::string name = std::string("BM_ViewRedrawThroughWindow/") +
                                     IdleWindow::viewName(view) + "/" + std::to_string(frames);
            benchmark::RegisterBenchmark(name.c_str(), [view, frames](benchmark::State& state) {
                inWindow(state, view, frames, false,
                         [](IdleWindow& idle) { idle.redrawAndPaint(); });
            })->Unit(benchmark::kMillisecond);
        }
    }
    // Seven files of 50 items, the most a day holds, read and totalled on every click.
    benchmark::RegisterBenchmark("BM_WeekCountThroughClick", [](benchmark::State& state) {
        inWindow(state, IdleWindow::List, DayPlan::kDefaultCapacity, true,
                 [](IdleWindow& idle) { idle.clickWeekCount(); });
    })->Unit(benchmark::kMillisecond);
}

const bool registered = (registerAll(), true);

} // namespace
