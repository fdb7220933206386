// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan_builder.h"
#include "tick_wake.h"

#include <QTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using tick_wake::WakeNeeds;

// Checks how long a timer may sleep before the display or an item next changes. The wait ends at
// the next minute, or sooner if WakeNeeds asks for every second, for a given second within the
// minute, or for a given second of the day. at() turns a clock time into seconds since midnight,
// the unit of both the current time and the day marks.
int at(int hour, int minute, int second) {
    return (hour * 60 + minute) * 60 + second;
}

// A mark that is due right now doesn't give a wait of 0. At second 45 with a countdown turn at 45,
// the wait is the 15 seconds to the minute. Day marks wrap at midnight: from 23:59:58 to 0:00:01
// is 3 seconds, so the minute comes first with 2.
TEST(TickWake, SleepsToTheMinuteOrTheFirstMark) {
    struct Case {
        const char* what;
        int now;
        WakeNeeds needs;
        int expected;
    };
    const Case cases[] = {
        {"mid-minute, nothing else", at(10, 20, 30), {}, 30},
        {"on the turn of a minute: the next one", at(10, 20, 0), {}, 60},
        {"last second of a minute", at(10, 20, 59), {}, 1},
        {"seconds on screen", at(10, 20, 30), {true, {}, {}}, 1},
        {"countdown turns at :45", at(10, 20, 30), {false, {45}, {}}, 15},
        {"countdown turn just passed", at(10, 20, 46), {false, {45}, {}}, 14},
        {"countdown turn now: the next minute's", at(10, 20, 45), {false, {45}, {}}, 15},
        {"item starts at 10:20:40", at(10, 20, 30), {false, {}, {at(10, 20, 40)}}, 10},
        {"mark beyond the minute", at(10, 20, 30), {false, {}, {at(10, 25, 10)}}, 30},
        {"mark passed today", at(10, 20, 30), {false, {}, {at(9, 0, 10)}}, 30},
        {"last minute of the day, mark after midnight", at(23, 59, 50), {false, {}, {5}}, 10},
        {"mark just after midnight", at(23, 59, 58), {false, {}, {at(0, 0, 1)}}, 2},
        {"earliest of several", at(10, 20, 0), {false, {50}, {at(10, 20, 20), at(10, 20, 10)}}, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tick_wake::secondsToNextTick(c.now, c.needs), c.expected) << c.what;
}

TEST(TickWake, LandsJustAfterTheSecondTurns) {
    // From 10:20:30.400 to the turn of the minute: 29.6 s and the margin.
    EXPECT_EQ(tick_wake::msToNextTick(QTime(10, 20, 30, 400), {}), 29'600 + 3);
    // 15 ms remain of this second, plus the margin of 3.
    EXPECT_EQ(tick_wake::msToNextTick(QTime(10, 20, 30, 985), {true, {}, {}}), 18);
}

TEST(TickWake, ItemTurnsOffTheMinute) {
    ScheduleFrame odd = makeFrame(u"Call"_s, 9, 0, 0, 30);
    // makeFrame takes no seconds, so they are set afterwards. The item then runs from 9:00:20 to
    // 9:30:20, and both turns are off the minute.
    odd.setStart(ScheduleTime(9, 0, 20));
    // Ends past midnight at 00:30:10, counted on the clock.
    ScheduleFrame night = makeFrame(u"Night"_s, 23, 0, 1, 30);
    night.setDuration(ScheduleTime(1, 30, 10));
    const DayPlan plan = makePlan({makeFrame(u"Work"_s, 8, 0, 1, 0), odd, night});
    // Turns follow plan order, not clock order. Work and Night's start at 23:00 fall on whole
    // minutes and are left out, because the wake at each minute already covers them.
    const QList<int> expected{at(9, 0, 20), at(9, 30, 20), at(0, 30, 10)};
    EXPECT_EQ(tick_wake::itemTurnsOffMinute(plan), expected);
    EXPECT_TRUE(
        tick_wake::itemTurnsOffMinute(makePlan({makeFrame(u"Work"_s, 8, 0, 1, 0)})).isEmpty());
}

} // namespace
