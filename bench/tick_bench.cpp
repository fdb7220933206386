// The one-second clock tick of the main window in each view: the tick alone while nothing
// changes, and the tick with the repaint it causes as the seconds go by.
#include "idle_window.h"

#include <benchmark/benchmark.h>

namespace {

// Runs one kind of tick in the view given by the benchmark's argument.
void runTicks(benchmark::State& state, void (IdleWindow::*tick)()) {
    const auto view = IdleWindow::View(state.range(0));
    state.SetLabel(IdleWindow::viewName(view));
    IdleWindow idle;
    if (!idle.show(view)) {
        state.SkipWithError(idle.why().toUtf8().constData());
        return;
    }
    for (auto _ : state)
        (idle.*tick)();
}

void BM_ClockTickUnchanged(benchmark::State& state) {
    runTicks(state, &IdleWindow::tickUnchanged);
}

// Every 60th iteration crosses a minute, where the time mark moves.
void BM_ClockTickPainted(benchmark::State& state) {
    runTicks(state, &IdleWindow::tickAndPaint);
}

void allViews(benchmark::internal::Benchmark* bench) {
    for (int view : {IdleWindow::List, IdleWindow::Pie, IdleWindow::Timeline, IdleWindow::Skin})
        bench->Arg(view);
}

BENCHMARK(BM_ClockTickUnchanged)->Apply(allViews)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClockTickPainted)->Apply(allViews)->Unit(benchmark::kMicrosecond);

} // namespace
