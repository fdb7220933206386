/*
 * Checks how the frames of a plan are summed into one row per name, and how the days of a week are
 * joined into one plan that is summed the same way. Frames are built from a start and a length in
 * hours and minutes. The combined plan comes back as an optional, which is empty when the week has
 * nothing to add up.
 */
#include "plan_builder.h"
#include "time_totals.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(TimeTotals, RowsInFirstAppearanceOrderWithFirstColour) {
    const DayPlan plan = makePlan({makeFrame("Work", 9, 0, 3, 0, 0xFF0000),
                                   makeFrame("Lunch", 12, 0, 1, 0, 0x00FF00),
                                   makeFrame("Work", 13, 0, 5, 0, 0x0000FF)});
    // The two Work frames give 3 + 5 = 8 hours in one row, which keeps the place and colour of the
    // first.
    const QList<CountRow> expected{{"Work", 0xFF0000, ScheduleTime(8, 0, 0)},
                                   {"Lunch", 0x00FF00, ScheduleTime(1, 0, 0)}};
    EXPECT_EQ(computeTotals(plan), expected);
}

TEST(TimeTotals, NamesAreCaseSensitiveAndNightFramesCountWhole) {
    // The last frame starts at 23:00 and runs past midnight; its 3 hours are not cut to the 1 hour
    // left of the day.
    const DayPlan plan = makePlan({makeFrame("work", 0, 0, 1, 0), makeFrame("Work", 1, 0, 2, 0),
                                   makeFrame("Night", 23, 0, 3, 0)});
    const QList<CountRow> rows = computeTotals(plan);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].name, "work");
    EXPECT_EQ(rows[1].name, "Work");
    EXPECT_EQ(rows[2].total, ScheduleTime(3, 0, 0));
    EXPECT_TRUE(computeTotals(DayPlan()).isEmpty());
}

TEST(TimeTotals, WeekCombinesLoadedDaysInOrder) {
    const DayPlan monday =
        makePlan({makeFrame("Work", 9, 0, 8, 0), makeFrame("Rest", 17, 0, 16, 0)});
    const DayPlan tuesday =
        makePlan({makeFrame("Sport", 6, 0, 1, 0), makeFrame("Work", 9, 0, 7, 30)});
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
    // The capacity uses declared counts, 2 + 2 + 2 + 5 = 11 with the unloaded day, plus 16 more;
    // the count has just the 6 loaded frames.
    EXPECT_EQ(combined->capacity(), 11 + 16);
    EXPECT_EQ(combined->count(), 6);
    const QList<CountRow> rows = computeTotals(*combined);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].name, "Work");
    // Monday's plan is used twice: 8:00 + 7:30 + 8:00 = 23:30. Rest reaches 16 + 16 = 32 hours, so
    // totals do not wrap at 24.
    EXPECT_EQ(rows[0].total, ScheduleTime(23, 30, 0));
    EXPECT_EQ(rows[1].name, "Rest");
    EXPECT_EQ(rows[1].total, ScheduleTime(32, 0, 0));
    EXPECT_EQ(rows[2].name, "Sport");
    EXPECT_EQ(rows[2].total.formatTime(u':', true, true), "01:00");
}

TEST(TimeTotals, WeekWithNothingLoadedIsEmpty) {
    const std::array<WeekDayPlan, 7> none{};
    EXPECT_FALSE(combineWeekPlans(none).has_value());
    const std::array<WeekDayPlan, 2> unloaded{{{3, nullptr}, {4, nullptr}}};
    EXPECT_FALSE(combineWeekPlans(unloaded).has_value());
    const DayPlan day = makePlan({makeFrame("Work", 9, 0, 8, 0)});
    // A loaded plan whose declared count is 0 adds nothing.
    const std::array<WeekDayPlan, 1> declaredNothing{{{0, &day}}};
    EXPECT_FALSE(combineWeekPlans(declaredNothing).has_value());
}

TEST(TimeTotals, WeeklyTotalPastOneHundredHours) {
    const DayPlan day = makePlan({makeFrame("Work", 9, 0, 15, 4)});
    std::array<WeekDayPlan, 7> week;
    // Seven times 15:04 is 105:28, so the hours grow to three digits.
    week.fill({1, &day});
    const QList<CountRow> rows = computeTotals(*combineWeekPlans(week));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].total.formatTime(u':', true, true), "105:28");
}

} // namespace
