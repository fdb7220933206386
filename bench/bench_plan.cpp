// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_plan.h"

#include <QString>

#include <algorithm>

// Spreads the day over `frames` back-to-back items. Zero frames gives a plan without items, since
// the loop that divides by `frames` is then skipped.
DayPlan benchPlan(int frames, BenchNames names) {
    static const char16_t* const japanese[] = {u"就寝", u"朝食", u"仕事", u"昼食", u"休憩",
                                               u"散歩", u"夕食", u"勉強", u"運動", u"自由"};
    static const char16_t* const ascii[] = {u"Sleep", u"Breakfast", u"Work",  u"Lunch", u"Break",
                                            u"Walk",  u"Dinner",    u"Study", u"Sport", u"Free"};
    const char16_t* const* const itemNames = names == BenchNames::Ascii ? ascii : japanese;
    static const quint32 colors[] = {0xC0C0C0, 0x00FF00, 0xFF0000, 0x00FF00, 0xFFFF00,
                                     0xC0DCC0, 0x00FF00, 0x008000, 0xFF00FF, 0xFFFFFF};
    constexpr int dayMinutes = 24 * 60;
    DayPlan plan(std::max(DayPlan::kDefaultCapacity, frames));
    plan.clear(false);
    for (int i = 0; i < frames; ++i) {
        // Start and end are rounded down by the same formula, so items neither overlap nor leave a
        // gap and the last ends at 1440. With 13 frames, item 1 starts at 110 and item 2 at 221,
        // making it 111 minutes long.
        const int start = i * dayMinutes / frames;
        const int length = (i + 1) * dayMinutes / frames - start;
        ScheduleFrame frame;
        frame.setStart(ScheduleTime(quint8(start / 60), quint8(start % 60), 0));
        frame.setDuration(ScheduleTime(quint8(length / 60), quint8(length % 60), 0));
        frame.setName(QString::fromUtf16(itemNames[i % 10]));
        frame.setColor(colors[i % 10]);
        plan.append(frame);
    }
    return plan;
}
