// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan_builder.h"
#include "time_totals.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Checks how frame lengths are added up by name, for one day and for a whole week. computeTotals
// gives one row per name, in order of first appearance and with the colour first seen.
// combineWeekPlans joins the loaded days into one plan that goes through the same totals, and
// returns nothing when there are no frames to join.
TEST(TimeTotals, RowsInFirstAppearanceOrderWithFirstColour) {
    const DayPlan plan = makePlan({makeFrame(u"Work"_s, 9, 0, 3, 0, 0xFF0000),
                                   makeFrame(u"Lunch"_s, 12, 0, 1, 0, 0x00FF00),
                                   makeFrame(u"Work"_s, 13, 0, 5, 0, 0x0000FF)});
    // The two Work frames add up to 3 + 5 hours, and the later colour 0x0000FF is ignored.
    const QList<CountRow> expected{{u"Work"_s, 0xFF0000, ScheduleTime(8, 0, 0)},
                                   {u"Lunch"_s, 0x00FF00, ScheduleTime(1, 0, 0)}};
    EXPECT_EQ(computeTotals(plan), expected);
}

TEST(TimeTotals, NamesAreCaseSensitiveAndNightFramesCountWhole) {
    const DayPlan plan =
        makePlan({makeFrame(u"work"_s, 0, 0, 1, 0), makeFrame(u"Work"_s, 1, 0, 2, 0),
                  makeFrame(u"Night"_s, 23, 0, 3, 0)});
    const QList<CountRow> rows = computeTotals(plan);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].name, u"work"_s);
    EXPECT_EQ(rows[1].name, u"Work"_s);
    // Night runs from 23:00 to 2:00, and the part after midnight still counts towards this day.
    EXPECT_EQ(rows[2].total, ScheduleTime(3, 0, 0));
    EXPECT_TRUE(computeTotals(DayPlan()).isEmpty());
}

TEST(TimeTotals, WeekCombinesLoadedDaysInOrder) {
    const DayPlan monday =
        makePlan({makeFrame(u"Work"_s, 9, 0, 8, 0), makeFrame(u"Rest"_s, 17, 0, 16, 0)});
    const DayPlan tuesday =
        makePlan({makeFrame(u"Sport"_s, 6, 0, 1, 0), makeFrame(u"Work"_s, 9, 0, 7, 30)});
    // Sunday missing, Saturday's file declared frames but did not load.
    const std::array<WeekDayPlan, 7> week{{{0, nullptr},
                                           {2, &monday},
                                           {2, &tuesday},
                                           {2, &monday},
                                           {0, nullptr},
                                           {0, nullptr},
                                           {5, nullptr}}};
    const std::optional<DayPlan> combined = combineWeekPlans(week);
    ASSERT_TRUE(combined.has_value());
    // The declared counts 2 + 2 + 2 + 5 make 11, including the day that didn't load, and 16 spare
    // slots are added.
    EXPECT_EQ(combined->capacity(), 11 + 16);
    // Three loaded days with two frames each. The five declared frames without a plan add none.
    EXPECT_EQ(combined->count(), 6);
    const QList<CountRow> rows = computeTotals(*combined);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].name, u"Work"_s);
    // 8:00 + 7:30 + 8:00, with Monday's plan used for two days.
    EXPECT_EQ(rows[0].total, ScheduleTime(23, 30, 0));
    EXPECT_EQ(rows[1].name, u"Rest"_s);
    EXPECT_EQ(rows[1].total, ScheduleTime(32, 0, 0));
    EXPECT_EQ(rows[2].name, u"Sport"_s);
    EXPECT_EQ(rows[2].total.formatTime(u':', true, true), u"01:00"_s);
}

TEST(TimeTotals, WeekWithNothingLoadedIsEmpty) {
    const std::array<WeekDayPlan, 7> none{};
    EXPECT_FALSE(combineWeekPlans(none).has_value());
    const std::array<WeekDayPlan, 2> unloaded{{{3, nullptr}, {4, nullptr}}};
    EXPECT_FALSE(combineWeekPlans(unloaded).has_value());
    const DayPlan day = makePlan({makeFrame(u"Work"_s, 9, 0, 8, 0)});
    // Here the plan is loaded and has a frame, but a declared count of 0 still leaves nothing to
    // combine.
    const std::array<WeekDayPlan, 1> declaredNothing{{{0, &day}}};
    EXPECT_FALSE(combineWeekPlans(declaredNothing).has_value());
}

TEST(TimeTotals, WeeklyTotalPastOneHundredHours) {
    const DayPlan day = makePlan({makeFrame(u"Work"_s, 9, 0, 15, 4)});
    std::array<WeekDayPlan, 7> week;
    // The seven entries point to the same plan, which has to outlive the array.
    week.fill({1, &day});
    const QList<CountRow> rows = computeTotals(*combineWeekPlans(week));
    ASSERT_EQ(rows.size(), 1);
    // 7 times 15:04 is 105:28. Totals must neither wrap at 24 hours nor be cut to two digits.
    EXPECT_EQ(rows[0].total.formatTime(u':', true, true), u"105:28"_s);
}

} // namespace
