// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of painting the day graphs at the main window's size, and of the per-second move of
// the time mark (which must not repaint the graph).
#include "schedule_pie.h"
#include "schedule_timeline.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Builds the fixed day that the pie and timeline benchmarks paint: 13 items in time order, each
// starting where the one before ends, from 0:00 to 24:00. Names such as 仕事 occur twice with the
// same colour.
DayPlan benchDay() {
    struct Sample {
        int hour, minute, hours, minutes;
        const char16_t* name;
        quint32 color;
    };
    static const Sample samples[] = {
        {0, 0, 6, 30, u"就寝", 0xC0C0C0},  {6, 30, 0, 30, u"起床", 0xFFFFFF},
        {7, 0, 0, 30, u"朝食", 0x00FF00},  {7, 30, 1, 30, u"自由", 0xFFFFFF},
        {9, 0, 3, 0, u"仕事", 0xFF0000},   {12, 0, 1, 0, u"昼食", 0x00FF00},
        {13, 0, 4, 30, u"仕事", 0xFF0000}, {17, 30, 0, 30, u"休憩", 0xFFFF00},
        {18, 0, 1, 0, u"散歩", 0xC0DCC0},  {19, 0, 1, 0, u"夕食", 0x00FF00},
        {20, 0, 1, 30, u"勉強", 0x008000}, {21, 30, 0, 30, u"運動", 0xFF00FF},
        {22, 0, 2, 0, u"自由", 0xFFFFFF},
    };
    DayPlan plan;
    plan.clear(false);
    for (const Sample& sample : samples) {
        ScheduleFrame frame;
        frame.setStart(ScheduleTime(quint8(sample.hour), quint8(sample.minute), 0));
        frame.setDuration(ScheduleTime(quint8(sample.hours), quint8(sample.minutes), 0));
        frame.setName(QString::fromUtf16(sample.name));
        frame.setColor(sample.color);
        plan.append(frame);
    }
    return plan;
}

// The main window's view panel on a 1920 x 1080 screen.
const QSize kPanel(750, 704);

// Sets up the pie for both pie benchmarks. The pie is a child of `panel` but owned by the returned
// pointer, so callers declare the panel first: the pie is then destroyed before it, and the panel
// does not delete it a second time. The plan is passed by address and outlives the pie in both
// callers.
std::unique_ptr<SchedulePie> fullSizePie(QWidget& panel, const DayPlan& plan) {
    auto pie = std::make_unique<SchedulePie>(&panel);
    // The shorter side decides: 704 / 2 - 30 gives a radius of 322.
    pie->setRadius(std::min(kPanel.width(), kPanel.height()) / 2 - 30);
    pie->tickCount = 8;
    pie->tickStartAngle = 90;
    pie->majorTickEvery = 2;
    pie->setShowTicks(true);
    pie->setHourLabelStep(1);
    pie->setTimeMarkSize(13);
    pie->setTimeMarkOn(true);
    pie->setSchedule(&plan);
    return pie;
}

void BM_PieRedraw(benchmark::State& state) {
    QWidget panel;
    panel.resize(kPanel);
    const DayPlan plan = benchDay();
    auto pie = fullSizePie(panel, plan);
    // Made after the set-up, so it takes the pie's final size, and outside the loop, so its
    // allocation is not timed.
    QImage screen(pie->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        pie->reset();
        pie->draw();
        pie->render(&screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_PieRedraw)->Unit(benchmark::kMillisecond);

void BM_TimelineRedraw(benchmark::State& state) {
    QWidget panel;
    panel.resize(kPanel);
    const DayPlan plan = benchDay();
    ScheduleTimeline timeline(&panel);
    timeline.setWidth(kPanel.width() - 32);
    timeline.setHeight(kPanel.height() - 40);
    // With the 750 x 704 panel the widget is 718 x 664, the axis 644 long and the bar 645 wide,
    // which leaves part of the widget outside the bar.
    timeline.axis.length = kPanel.height() - 60;
    timeline.axis.barWidth = kPanel.width() - 105;
    timeline.labelIndent = 30;
    timeline.tickCount = 8;
    timeline.setShowTicks(true);
    timeline.setHourLabelStep(1);
    timeline.setSchedule(&plan);
    QImage screen(timeline.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        timeline.reset();
        timeline.draw();
        timeline.render(&screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_TimelineRedraw)->Unit(benchmark::kMillisecond);

// The tick: move the mark and paint the widget's changed squares as the screen would.
void BM_PieTickWithPaint(benchmark::State& state) {
    QWidget panel;
    panel.resize(kPanel);
    const DayPlan plan = benchDay();
    auto pie = fullSizePie(panel, plan);
    // The whole graph is drawn once before timing; the loop then only moves the mark and renders
    // its rectangle.
    pie->draw();
    QImage screen(pie->size(), QImage::Format_RGB32);
    int minute = 0;
    for (auto _ : state) {
        // Wraps from 1439 to 0, which keeps the hour below 24.
        minute = (minute + 1) % 1440;
        pie->placeTimeMark(ScheduleTime(quint8(minute / 60), quint8(minute % 60), 0));
        // Read after the move, so it is the rectangle of the new position. The dereference relies
        // on the mark having been switched on in fullSizePie.
        const QRect mark = *pie->timeMarkRect();
        // render() puts the region's corner at the given offset, so passing the mark's own corner
        // keeps it in its place in the image; the default offset would paint it at 0,0.
        pie->render(&screen, mark.topLeft(), QRegion(mark));
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_PieTickWithPaint)->Unit(benchmark::kMicrosecond);

} // namespace
