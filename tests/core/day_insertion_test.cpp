// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_insertion.h"

#include "plan_builder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks framesWithInserted, which takes a plan and a frame and returns the frames of the day with
// that frame in it, or no value when it refuses. The table test builds each day with makePlan,
// compares the result as "name start+duration" texts in list order, then appends the frames to a
// new plan so that the plan's own checks judge them too. The other tests cover what split pieces
// keep and which insertions are refused.
struct InsertionCase {
    const char* what;
    std::initializer_list<ScheduleFrame> day;
    ScheduleFrame added;
    QStringList expected;
};

} // namespace

// Durations add up to 24 hours before and after each insertion. Sleep from 23:00 for 8 hours ends
// at 07:00; a call from 01:00 to 02:00 leaves 2 hours before it and 5 after.
TEST(DayInsertion, TakesItsTimeFromTheFramesThereAndKeepsTheDayWhole) {
    const QString free = QStringLiteral("Free");
    // An initializer_list does not own its frames; they last as long as this array, so a copied
    // case must not outlive it.
    const InsertionCase cases[] = {
        {"a call inside a free day splits it",
         {makeFrame(free, 0, 0, 24, 0)},
         makeFrame(u"Call"_s, 17, 0, 0, 30),
         {u"Free 00:00+17:00"_s, u"Call 17:00+00:30"_s, u"Free 17:30+06:30"_s}},
        {"inside an item that runs past midnight",
         {makeFrame(u"Sleep"_s, 23, 0, 8, 0), makeFrame(u"Day"_s, 7, 0, 16, 0)},
         makeFrame(u"Call"_s, 1, 0, 1, 0),
         {u"Sleep 23:00+02:00"_s, u"Call 01:00+01:00"_s, u"Sleep 02:00+05:00"_s,
          u"Day 07:00+16:00"_s}},
        {"over the end of one item and the start of the next",
         {makeFrame(u"A"_s, 9, 0, 1, 0), makeFrame(u"B"_s, 10, 0, 2, 0),
          makeFrame(u"C"_s, 12, 0, 21, 0)},
         makeFrame(u"X"_s, 9, 30, 1, 0),
         {u"A 09:00+00:30"_s, u"X 09:30+01:00"_s, u"B 10:30+01:30"_s, u"C 12:00+21:00"_s}},
        {"at the start of an item, which then starts later",
         {makeFrame(u"A"_s, 9, 0, 1, 0), makeFrame(u"B"_s, 10, 0, 2, 0),
          makeFrame(u"C"_s, 12, 0, 21, 0)},
         makeFrame(u"X"_s, 10, 0, 0, 30),
         {u"A 09:00+01:00"_s, u"X 10:00+00:30"_s, u"B 10:30+01:30"_s, u"C 12:00+21:00"_s}},
        {"over whole items, which go",
         {makeFrame(u"A"_s, 9, 0, 1, 0), makeFrame(u"B"_s, 10, 0, 2, 0),
          makeFrame(u"C"_s, 12, 0, 21, 0)},
         makeFrame(u"X"_s, 9, 0, 3, 0),
         {u"C 12:00+21:00"_s, u"X 09:00+03:00"_s}},
        {"over midnight",
         {makeFrame(free, 0, 0, 24, 0)},
         makeFrame(u"Night"_s, 23, 0, 2, 0),
         {u"Free 01:00+22:00"_s, u"Night 23:00+02:00"_s}},
        {"the whole day",
         {makeFrame(u"A"_s, 0, 0, 12, 0), makeFrame(u"B"_s, 12, 0, 12, 0)},
         makeFrame(u"X"_s, 6, 0, 24, 0),
         {u"X 06:00+24:00"_s}},
    };
    for (const InsertionCase& c : cases) {
        SCOPED_TRACE(c.what);
        DayPlan plan = makePlan(c.day);
        // The starting day must be valid itself, or a mistake in the table would look like one in
        // the insertion.
        ASSERT_EQ(plan.check(), 0);
        const std::optional<QList<ScheduleFrame>> frames = framesWithInserted(plan, c.added);
        // Fatal, because the value is dereferenced next; a failure here also skips the cases that
        // follow.
        ASSERT_TRUE(frames.has_value());
        EXPECT_EQ(describeFrames(*frames), c.expected);
        DayPlan after;
        for (const ScheduleFrame& f : *frames)
            after.append(f);
        EXPECT_EQ(after.check(), 0);
        EXPECT_FALSE(after.overTotal());
    }
}

TEST(DayInsertion, KeepsNameColourAndMemoOfBothPieces) {
    ScheduleFrame work = makeFrame(u"Work"_s, 0, 0, 24, 0, 0xFF0000);
    work.setMemo(u"report"_s);
    ScheduleFrame call = makeFrame(u"Call"_s, 14, 0, 0, 15, 0x00FF00);
    const std::optional<QList<ScheduleFrame>> frames = framesWithInserted(makePlan({work}), call);
    ASSERT_TRUE(frames.has_value());
    ASSERT_EQ(frames->size(), 3);
    // The call from 14:00 to 14:15 sits at index 1, between the two pieces of Work.
    for (int i : {0, 2}) {
        EXPECT_EQ(frames->at(i).color(), 0xFF0000u);
        EXPECT_EQ(frames->at(i).memo(), u"report"_s);
    }
    EXPECT_EQ(frames->at(1), call);
}

TEST(DayInsertion, RefusesWhatCannotBeInserted) {
    const DayPlan day = makePlan({makeFrame(u"Free"_s, 0, 0, 24, 0)});
    EXPECT_FALSE(framesWithInserted(day, makeFrame(u"X"_s, 9, 0, 0, 0)).has_value());
    // One minute more than a day; exactly 24 hours is accepted in the table above.
    EXPECT_FALSE(framesWithInserted(day, makeFrame(u"X"_s, 9, 0, 24, 1)).has_value());
    // Splitting needs two more slots than the day holds.
    const DayPlan full =
        makePlan({makeFrame(u"A"_s, 0, 0, 12, 0), makeFrame(u"B"_s, 12, 0, 12, 0)}, 3);
    // Inside A the result would be A, X, A, B: four frames for three slots. At 12:00 X only
    // shortens B from the front, and A, X, B fit.
    EXPECT_FALSE(framesWithInserted(full, makeFrame(u"X"_s, 6, 0, 1, 0)).has_value());
    EXPECT_TRUE(framesWithInserted(full, makeFrame(u"X"_s, 12, 0, 1, 0)).has_value());
}
