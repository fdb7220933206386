// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan_fixes.h"

#include "plan_builder.h"
#include "plan_check.h"
#include "test_language.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

DayPlan planOf(const QList<ScheduleFrame>& frames) {
    DayPlan plan;
    for (const ScheduleFrame& f : frames)
        plan.append(f);
    return plan;
}

} // namespace

// Each line names the items and the times of one problem, on the side of the frame where
// it lies.
TEST(PlanFixes, DetailsNameTheItemsAndTimes) {
    useLanguage(kLanguageEnglish);
    // Work runs into Lunch; Lunch ends an hour before Home starts.
    DayPlan plan = makePlan({makeFrame(u"Work"_s, 9, 0, 4, 0), makeFrame(u"Lunch"_s, 12, 0, 1, 0),
                             makeFrame(u"Home"_s, 14, 0, 19, 0)});
    plan.check();
    EXPECT_EQ(conflictDetails(plan, 0, plan.checkResult(0)),
              QStringList{u"\"Work\" 09:00-13:00 runs past the start of \"Lunch\" at 12:00."_s});
    EXPECT_EQ(conflictDetails(plan, 1, plan.checkResult(1)),
              (QStringList{u"\"Work\" 09:00-13:00 runs past the start of \"Lunch\" at 12:00."_s,
                           u"Nothing is planned from 13:00 to 14:00, between \"Lunch\" and "
                           u"\"Home\"."_s}));
    EXPECT_EQ(conflictDetails(plan, 2, plan.checkResult(2)),
              QStringList{u"Nothing is planned from 13:00 to 14:00, between \"Lunch\" and "
                          u"\"Home\"."_s});
    EXPECT_TRUE(conflictDetails(plan, 7, 0).isEmpty());
    useLanguage(kLanguageJapanese);
    EXPECT_EQ(
        conflictDetails(plan, 2, plan.checkResult(2)),
        QStringList{u"13:00 から 14:00 まで (「Lunch」と「Home」の間) に予定がありません。"_s});
}

// The two fixes the program knows, each leaving the other kind of problem alone, and
// together a day that checks out.
TEST(PlanFixes, FillGapsAndEndOverlapsMakeTheDayWhole) {
    const DayPlan plan =
        makePlan({makeFrame(u"Work"_s, 9, 0, 4, 0), makeFrame(u"Lunch"_s, 12, 0, 1, 0),
                  makeFrame(u"Home"_s, 14, 0, 18, 0)});
    EXPECT_TRUE(hasGap(plan));
    EXPECT_TRUE(hasEndOverlap(plan));
    const QList<ScheduleFrame> filled = framesWithGapsFilled(plan);
    EXPECT_EQ(describeFrames(filled),
              (QStringList{u"Work 09:00+04:00"_s, u"Lunch 12:00+01:00"_s, u"自由 13:00+01:00"_s,
                           u"Home 14:00+18:00"_s, u"自由 08:00+01:00"_s}));
    EXPECT_EQ(filled[2].color(), 0xFFFFFFu);
    EXPECT_FALSE(hasGap(planOf(filled)));
    EXPECT_TRUE(hasEndOverlap(planOf(filled)));

    const QList<ScheduleFrame> ended = framesWithOverlapsEnded(planOf(filled));
    EXPECT_EQ(describeFrames(ended),
              (QStringList{u"Work 09:00+03:00"_s, u"Lunch 12:00+01:00"_s, u"自由 13:00+01:00"_s,
                           u"Home 14:00+18:00"_s, u"自由 08:00+01:00"_s}));
    DayPlan whole = planOf(ended);
    EXPECT_EQ(whole.check(), 0);
    EXPECT_FALSE(hasGap(whole));
    EXPECT_FALSE(hasEndOverlap(whole));
}
