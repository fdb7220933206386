// SPDX-License-Identifier: GPL-3.0-or-later
// A week of one-second ticks on a realistic day plan, undisturbed and with the clock
// pausing and jumping.

#include "alarm_rig.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace {

constexpr int H = 3600;
constexpr int M = 60;
constexpr int Day = 24 * H;
constexpr int Days = 7;

struct PlanItem {
    const char* name;
    int start; // seconds of the day
    int duration;
};

// Items of 5 and 8 minutes, a gap before dinner and a night that runs past midnight.
const PlanItem kPlan[] = {
    {"起床", 6 * H + 30 * M, 30 * M},
    {"朝食", 7 * H, 20 * M},
    {"散歩", 7 * H + 20 * M, 40 * M},
    {"仕事", 8 * H, 4 * H},
    {"昼食", 12 * H, 45 * M},
    {"休憩", 12 * H + 45 * M, 5 * M},
    {"仕事", 12 * H + 50 * M, 2 * H + 10 * M},
    {"休憩", 15 * H, 8 * M},
    {"勉強", 15 * H + 8 * M, 2 * H + 52 * M},
    {"夕食", 18 * H + 30 * M, 1 * H},
    {"運動", 19 * H + 30 * M, 1 * H + 30 * M},
    {"自由", 21 * H, 2 * H},
    {"就寝", 23 * H, 7 * H + 30 * M},
};

struct Expected {
    int second;
    int lead;
    QString item;
    int itemStart; // absolute second the item's occurrence starts
};

void fillPlan(AlarmRig& rig) {
    for (const PlanItem& item : kPlan)
        rig.add(QString::fromUtf8(item.name), item.start / H, item.start / M % 60,
                item.duration / H, item.duration / M % 60);
    rig.enablePoints({0, 1, 2, 3});
}

// Every alarm the plan calls for between two absolute seconds (both excluded), in order.
std::vector<Expected> expectedFires(int after, int before) {
    std::vector<Expected> result;
    for (int day = -1; day <= Days + 1; ++day) {
        for (const PlanItem& item : kPlan) {
            const int start = day * Day + item.start;
            const int end = start + item.duration;
            for (int lead : {15, 10, 5, 0}) {
                const int at = end - lead * M;
                if (lead * M < item.duration && at > after && at < before)
                    result.push_back({at, lead, QString::fromUtf8(item.name), start});
            }
        }
    }
    std::sort(result.begin(), result.end(),
              [](const Expected& a, const Expected& b) { return a.second < b.second; });
    return result;
}

QString runningName(const AlarmRig& rig, int second) {
    const int index = rig.plan.frameAt(AlarmRig::timeOfSecond(second));
    return rig.plan.isEmptySlot(index) ? QString() : rig.plan.item(index)->name();
}

TEST(AlarmSoak, EveryPointOfEveryItemFiresOnceAtItsSecondForAWeek) {
    AlarmRig rig;
    fillPlan(rig);
    const int first = 7 * H + 30 * M;
    const int last = first + Days * Day;
    rig.start(first);
    rig.run(first + 1, last);

    const std::vector<Expected> expected = expectedFires(first, last + 1);
    ASSERT_EQ(rig.fires.size(), qsizetype(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const AlarmRig::Fire& fire = rig.fires[qsizetype(i)];
        ASSERT_EQ(fire.second, expected[i].second) << i;
        ASSERT_EQ(fire.lead, expected[i].lead) << i;
        ASSERT_EQ(fire.minutes, expected[i].lead) << i;
        ASSERT_EQ(fire.item, expected[i].item) << i;
    }
    // 13 items a day: 4 points on long items, 2 on the 8-minute break, 1 on the 5-minute one
    EXPECT_EQ(expected.size(), size_t(Days * (11 * 4 + 2 + 1)));
}

TEST(AlarmSoak, PausesAndJumpsNeverSilenceTheFollowingItems) {
    AlarmRig rig;
    fillPlan(rig);
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> gap(2 * H, 9 * H);
    std::uniform_int_distribution<int> pause(5 * M, 3 * H);
    std::uniform_int_distribution<int> kind(0, 2);

    // The engine sees the time of day of the shown clock; `clock` is that clock as an
    // absolute second, so a jump back repeats part of the day.
    int clock = 6 * H;
    rig.start(clock);
    const int end = clock + Days * Day;
    int disturbances = 0;
    // The points that rang, by second and lead: set back, the clock repeats them, and an
    // alarm that rang for an item does not ring again.
    std::set<std::pair<int, int>> rang;
    while (clock < end) {
        const int resumed = clock;
        const int segmentEnd = std::min(end, clock + gap(random));
        const qsizetype firesBefore = rig.fires.size();
        rig.run(clock + 1, segmentEnd);

        // Items that started after the resume fire every point exactly, in order.
        std::vector<Expected> expected;
        for (const Expected& e : expectedFires(resumed, segmentEnd + 1)) {
            if (e.itemStart > resumed && !rang.contains({e.second, e.lead}))
                expected.push_back(e);
        }
        QList<AlarmRig::Fire> fired;
        const int firstStart = expected.empty() ? segmentEnd : expected.front().itemStart;
        for (qsizetype i = firesBefore; i < rig.fires.size(); ++i) {
            const AlarmRig::Fire& fire = rig.fires[i];
            // every alarm, late or not, is about the item that was running then
            const bool runningThen =
                fire.item == runningName(rig, fire.second) ||
                (fire.lead == 0 && fire.item == runningName(rig, fire.second - 1));
            ASSERT_TRUE(runningThen) << fire.second;
            ASSERT_LE(fire.minutes, fire.lead);
            if (fire.second > firstStart)
                fired.append(fire);
            rang.insert({fire.second, fire.lead});
        }
        ASSERT_EQ(fired.size(), qsizetype(expected.size())) << "segment from " << resumed;
        for (size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(fired[qsizetype(i)].second, expected[i].second);
            ASSERT_EQ(fired[qsizetype(i)].lead, expected[i].lead);
            ASSERT_EQ(fired[qsizetype(i)].minutes, expected[i].lead);
            ASSERT_EQ(fired[qsizetype(i)].item, expected[i].item);
        }

        // Pause (the clock runs on without ticks) or a jump of an hour either way.
        switch (kind(random)) {
        case 0:
            clock = segmentEnd + pause(random);
            break;
        case 1:
            clock = segmentEnd + H;
            break;
        default:
            clock = segmentEnd - H;
            break;
        }
        ++disturbances;
        rig.tick(clock);
        ASSERT_EQ(rig.alarm.watchedItem().name(), runningName(rig, clock)) << clock;
    }
    EXPECT_GT(disturbances, 20);
}

} // namespace
