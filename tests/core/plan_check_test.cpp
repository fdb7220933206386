// SPDX-License-Identifier: GPL-3.0-or-later
#include "free_frame.h"
#include "plan_builder.h"
#include "plan_check.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks how a day plan is tested for gaps and overlaps between neighbouring frames. The plan is a
// ring: the last frame is followed by the first, so a faultless day ends where it began. check()
// stores a code for each frame and a flag for more than 24 hours in total, which the tests read
// back afterwards; checkPlan and checkFrame return their findings directly. usedCodes cuts the
// stored codes down to the frames in use.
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

// A ends at 8:00 where B starts, B ends at 23:00 where C starts, and C's eight hours run to 7:00
// the next day, where A starts. 1 + 15 + 8 is exactly 24 hours, which doesn't count as over.
TEST(PlanCheck, ChainAroundTheClockIsClean) {
    DayPlan plan = makePlan({makeFrame(u"A"_s, 7, 0, 1, 0), makeFrame(u"B"_s, 8, 0, 15, 0),
                             makeFrame(u"C"_s, 23, 0, 8, 0)});
    EXPECT_EQ(plan.check(), 0);
    EXPECT_EQ(usedCodes(plan), QList<int>({0, 0, 0}));
    EXPECT_EQ(plan.totalTime(), ScheduleTime(24, 0, 0));
    EXPECT_FALSE(plan.overTotal());
}

// A runs to 9:00 but B starts at 8:00. B then ends at 7:00 the next day and meets A, so the one
// clash is reported twice, at A's end and at B's start. The lengths add up to 25 hours.
TEST(PlanCheck, OverlapAndOverTotal) {
    DayPlan plan = makePlan({makeFrame(u"A"_s, 7, 0, 2, 0), makeFrame(u"B"_s, 8, 0, 23, 0)});
    EXPECT_EQ(plan.check(), 2);
    EXPECT_EQ(usedCodes(plan), QList<int>({kCheckEndOverlap, kCheckStartOverlap}));
    EXPECT_TRUE(plan.overTotal());
}

// The hour from 8:00 to 9:00 is empty, and B's 22 hours lead back to A at 7:00. As with an
// overlap, both frames beside the gap are flagged.
TEST(PlanCheck, Gaps) {
    DayPlan plan = makePlan({makeFrame(u"A"_s, 7, 0, 1, 0), makeFrame(u"B"_s, 9, 0, 22, 0)});
    EXPECT_EQ(plan.check(), 2);
    EXPECT_EQ(usedCodes(plan), QList<int>({kCheckEndGap, kCheckStartGap}));
    EXPECT_FALSE(plan.overTotal());
}

// The middle frame is judged on both sides at once, and its code combines the two findings. In
// "overlap then gap", A runs to 9:00 past B's start at 8:00, while B ends at 9:00, an hour before
// C. C always leads back to A's start, so the trouble lies around B.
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
         makePlan({makeFrame(u"A"_s, 6, 0, 3, 0), makeFrame(u"B"_s, 8, 0, 2, 0),
                   makeFrame(u"C"_s, 9, 30, 20, 30)}),
         1, kCheckBothOverlap},
        {"gap both sides",
         makePlan({makeFrame(u"A"_s, 6, 0, 1, 0), makeFrame(u"B"_s, 8, 0, 1, 0),
                   makeFrame(u"C"_s, 10, 0, 20, 0)}),
         1, kCheckBothGap},
        {"gap then overlap",
         makePlan({makeFrame(u"A"_s, 6, 0, 1, 0), makeFrame(u"B"_s, 8, 0, 2, 0),
                   makeFrame(u"C"_s, 9, 0, 21, 0)}),
         1, kCheckStartGapEndOverlap},
        {"overlap then gap",
         makePlan({makeFrame(u"A"_s, 6, 0, 3, 0), makeFrame(u"B"_s, 8, 0, 1, 0),
                   makeFrame(u"C"_s, 10, 0, 20, 0)}),
         1, kCheckStartOverlapEndGap},
        {"zero length meeting both neighbours",
         makePlan({makeFrame(u"A"_s, 0, 0, 8, 0), makeFrame(u"B"_s, 8, 0, 0, 0),
                   makeFrame(u"C"_s, 8, 0, 16, 0)}),
         1, kCheckOk},
    };
    for (const Case& c : cases) {
        // The free function and the plan's own method must agree. Both take the frame separately
        // from its index, which lets an edited copy be checked before it is stored.
        EXPECT_EQ(checkFrame(c.plan, c.index, *c.plan.item(c.index)), c.expected) << c.what;
        EXPECT_EQ(c.plan.checkFrame(c.index, *c.plan.item(c.index)), c.expected) << c.what;
    }
}

TEST(PlanCheck, WrapAroundMidnight) {
    struct Case {
        const char* what;
        DayPlan plan;
        QList<int> expected;
        bool overTotal;
    };
    const Case cases[] = {
        // A frame alone is its own neighbour: anything short of a day leaves a gap.
        {"one frame of an hour",
         makePlan({makeFrame(u"A"_s, 13, 0, 1, 0)}),
         {kCheckBothGap},
         false},
        {"one frame of no length",
         makePlan({makeFrame(u"A"_s, 13, 0, 0, 0)}),
         {kCheckBothGap},
         false},
        {"one whole day from the evening",
         makePlan({makeFrame(u"A"_s, 22, 0, 24, 0)}),
         {kCheckOk},
         false},
        {"one frame longer than a day",
         makePlan({makeFrame(u"A"_s, 6, 0, 25, 0)}),
         {kCheckBothOverlap},
         true},
        {"chain across midnight",
         makePlan({makeFrame(u"A"_s, 22, 0, 4, 0), makeFrame(u"B"_s, 2, 0, 20, 0)}),
         {kCheckOk, kCheckOk},
         false},
        {"gap after midnight",
         makePlan({makeFrame(u"A"_s, 22, 0, 4, 0), makeFrame(u"B"_s, 3, 0, 19, 0)}),
         {kCheckEndGap, kCheckStartGap},
         false},
        {"overlap past midnight",
         makePlan({makeFrame(u"A"_s, 22, 0, 4, 0), makeFrame(u"B"_s, 1, 0, 21, 0)}),
         {kCheckEndOverlap, kCheckStartOverlap},
         true},
        // A whole day covers every time, although its clock end equals its start.
        {"frame inside a whole day",
         makePlan({makeFrame(u"A"_s, 6, 0, 24, 0), makeFrame(u"B"_s, 10, 0, 1, 0)}),
         {kCheckStartGapEndOverlap, kCheckStartOverlapEndGap},
         true},
    };
    for (const Case& c : cases) {
        // Works on a const plan and hands back the codes and the total flag together, so no
        // earlier check() is needed.
        const PlanCheckResult result = checkPlan(c.plan);
        EXPECT_EQ(result.codes.mid(0, c.plan.count()), c.expected) << c.what;
        EXPECT_EQ(result.overTotal, c.overTotal) << c.what;
    }
}

TEST(PlanCheck, EditedCopyOfTheOnlyFrameIsCheckedAgainstItself) {
    DayPlan plan = makePlan({makeFrame(u"A"_s, 13, 0, 1, 0)});
    // The edited frame runs from 5:00 to 5:00 and fills the day. Measured against the stored frame
    // at 13:00 it would not fit, so its neighbour here has to be the edited copy itself.
    EXPECT_EQ(checkFrame(plan, 0, makeFrame(u"A"_s, 5, 0, 24, 0)), kCheckOk);
}

TEST(PlanCheck, EmptyPlanAndOutOfRange) {
    DayPlan empty;
    EXPECT_EQ(empty.check(), 0);
    EXPECT_EQ(checkFrame(empty, 0, freeFrame()), 0);
    DayPlan plan = makePlan({makeFrame(u"A"_s, 7, 0, 1, 0), makeFrame(u"B"_s, 9, 0, 22, 0)});
    // Item 0 does have a gap after it, so the 0 comes from the index being out of range, not from
    // the frame.
    EXPECT_EQ(checkFrame(plan, -1, *plan.item(0)), 0);
    // 50 is one past the last slot of a plan made with the default capacity.
    EXPECT_EQ(checkFrame(plan, 50, *plan.item(0)), 0);
}

TEST(PlanCheck, ManyLongFramesAreOverTotalEvenPastTheHourByte) {
    // Eleven whole days add up to 264 hours, more than a byte of hours can hold.
    DayPlan plan;
    // Kept in a byte, 264 hours would wrap to 8 and look like less than a day.
    for (int i = 0; i < 11; ++i)
        plan.append(makeFrame(u"Day"_s, 0, 0, 24, 0));
    plan.check();
    EXPECT_TRUE(plan.overTotal());
}

TEST(PlanCheck, NewCheckReplacesOldResults) {
    DayPlan plan = makePlan({makeFrame(u"A"_s, 7, 0, 2, 0), makeFrame(u"B"_s, 8, 0, 23, 0)});
    plan.check();
    // item() gives access to the stored frame, so these edits change the plan itself. B now runs
    // from 9:00 to 7:00, which closes the ring and brings the total back to 24 hours.
    plan.item(1)->setStart(ScheduleTime(9, 0, 0));
    plan.item(1)->setDuration(ScheduleTime(22, 0, 0));
    EXPECT_EQ(plan.check(), 0);
    EXPECT_EQ(usedCodes(plan), QList<int>({0, 0}));
    EXPECT_FALSE(plan.overTotal());
}

} // namespace
