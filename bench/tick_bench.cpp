// The one-second clock tick of the main window in each view: the tick alone while nothing
// changes, and the tick with the repaint it causes as the seconds go by.
#include "idle_form.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_ClockTickUnchanged(benchmark::State& state) {
    const auto view = IdleForm::View(state.range(0));
    state.SetLabel(IdleForm::viewName(view));
    IdleForm idle;
    if (!idle.show(view)) {
        state.SkipWithError(idle.why().toUtf8().constData());
        return;
    }
    for (auto _ : state)
        idle.tickUnchanged();
}

// Every 60th iteration crosses a minute, where the time mark moves.
void BM_ClockTickPainted(benchmark::State& state) {
    const auto view = IdleForm::View(state.range(0));
    state.SetLabel(IdleForm::viewName(view));
    IdleForm idle;
    if (!idle.show(view)) {
        state.SkipWithError(idle.why().toUtf8().constData());
        return;
    }
    for (auto _ : state)
        idle.tickAndPaint();
}

void allViews(benchmark::internal::Benchmark* bench) {
    for (int view : {IdleForm::List, IdleForm::Pie, IdleForm::Timeline, IdleForm::Skin})
        bench->Arg(view);
}

BENCHMARK(BM_ClockTickUnchanged)->Apply(allViews)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClockTickPainted)->Apply(allViews)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
