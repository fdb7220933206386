#include "free_frame.h"
#include "plan_builder.h"
#include "plan_check.h"

#include <gtest/gtest.h>

namespace {

QList<int> usedCodes(const DayPlan& plan) {
    return plan.checkResults().mid(0, plan.count());
}

TEST(PlanCheck, FreeFrameAloneMeetsItself) {
    DayPlan plan;
    plan.clear(true);
    EXPECT_EQ(plan.check(), 0);
    EXPECT_EQ(plan.checkResult(0), 0);
    EXPECT_FALSE(plan.overTotal());
}

TEST(PlanCheck, ChainAroundTheClockIsClean) {
    DayPlan plan = makePlan(
        {makeFrame("A", 7, 0, 1, 0), makeFrame("B", 8, 0, 15, 0), makeFrame("C", 23, 0, 8, 0)});
    EXPECT_EQ(plan.check(), 0);
    EXPECT_EQ(usedCodes(plan), QList<int>({0, 0, 0}));
    EXPECT_EQ(plan.totalTime(), ScheduleTime(24, 0, 0));
    EXPECT_FALSE(plan.overTotal());
}

TEST(PlanCheck, OverlapAndOverTotal) {
    DayPlan plan = makePlan({makeFrame("A", 7, 0, 2, 0), makeFrame("B", 8, 0, 23, 0)});
    EXPECT_EQ(plan.check(), 2);
    EXPECT_EQ(usedCodes(plan), QList<int>({kCheckEndOverlap, kCheckStartOverlap}));
    EXPECT_TRUE(plan.overTotal());
}

TEST(PlanCheck, Gaps) {
    DayPlan plan = makePlan({makeFrame("A", 7, 0, 1, 0), makeFrame("B", 9, 0, 22, 0)});
    EXPECT_EQ(plan.check(), 2);
    EXPECT_EQ(usedCodes(plan), QList<int>({kCheckEndGap, kCheckStartGap}));
    EXPECT_FALSE(plan.overTotal());
}

TEST(PlanCheck, CombinedCodes) {
    struct Case {
        const char* what;
        DayPlan plan;
        int index;
        int expected;
    };
    // B is checked against A before it and C after it.
    const Case cases[] = {
        {"overlap both sides",
         makePlan({makeFrame("A", 6, 0, 3, 0), makeFrame("B", 8, 0, 2, 0),
                   makeFrame("C", 9, 30, 20, 30)}),
         1, kCheckBothOverlap},
        {"gap both sides",
         makePlan({makeFrame("A", 6, 0, 1, 0), makeFrame("B", 8, 0, 1, 0),
                   makeFrame("C", 10, 0, 20, 0)}),
         1, kCheckBothGap},
        {"gap then overlap",
         makePlan(
             {makeFrame("A", 6, 0, 1, 0), makeFrame("B", 8, 0, 2, 0), makeFrame("C", 9, 0, 21, 0)}),
         1, kCheckStartGapEndOverlap},
        {"overlap then gap",
         makePlan({makeFrame("A", 6, 0, 3, 0), makeFrame("B", 8, 0, 1, 0),
                   makeFrame("C", 10, 0, 20, 0)}),
         1, kCheckStartOverlapEndGap},
        {"zero length meeting both neighbours",
         makePlan(
             {makeFrame("A", 0, 0, 8, 0), makeFrame("B", 8, 0, 0, 0), makeFrame("C", 8, 0, 16, 0)}),
         1, kCheckOk},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkFrame(c.plan, c.index, *c.plan.item(c.index)), c.expected) << c.what;
        EXPECT_EQ(c.plan.checkFrame(c.index, *c.plan.item(c.index)), c.expected) << c.what;
    }
}

TEST(PlanCheck, EmptyPlanAndOutOfRange) {
    DayPlan empty;
    EXPECT_EQ(empty.check(), 0);
    EXPECT_EQ(checkFrame(empty, 0, freeFrame()), 0);
    DayPlan plan = makePlan({makeFrame("A", 7, 0, 1, 0), makeFrame("B", 9, 0, 22, 0)});
    EXPECT_EQ(checkFrame(plan, -1, *plan.item(0)), 0);
    EXPECT_EQ(checkFrame(plan, 50, *plan.item(0)), 0);
}

TEST(PlanCheck, ManyLongFramesAreOverTotalEvenPastTheHourByte) {
    // Eleven whole days add up to 264 hours, more than a byte of hours can hold.
    DayPlan plan;
    for (int i = 0; i < 11; ++i)
        plan.append(makeFrame("Day", 0, 0, 24, 0));
    plan.check();
    EXPECT_TRUE(plan.overTotal());
}

TEST(PlanCheck, NewCheckReplacesOldResults) {
    DayPlan plan = makePlan({makeFrame("A", 7, 0, 2, 0), makeFrame("B", 8, 0, 23, 0)});
    plan.check();
    plan.item(1)->setStart(ScheduleTime(9, 0, 0));
    plan.item(1)->setDuration(ScheduleTime(22, 0, 0));
    EXPECT_EQ(plan.check(), 0);
    EXPECT_EQ(usedCodes(plan), QList<int>({0, 0}));
    EXPECT_FALSE(plan.overTotal());
}

} // namespace
