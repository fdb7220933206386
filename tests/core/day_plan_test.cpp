// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_plan.h"
#include "free_frame.h"
#include "plan_builder.h"

#include "test_language.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Checks the day plan, a fixed row of slots whose day runs from slot 0 up to the first unused one,
// together with the single frame and the free frame that fills an empty day. The helpers build
// days of numbered frames and read the names back in order, so a test can compare a whole
// arrangement at once. Throughout, append and insertAt return true when they refuse a frame and
// false when they take it.
QStringList names(const DayPlan& plan) {
    QStringList result;
    for (int i = 0; i < plan.count(); ++i)
        result << plan.item(i)->name();
    return result;
}

// Names the frames "0", "1" and so on. They all start at midnight and last 10 minutes, so these
// days suit tests of slots and order, not of times.
DayPlan planOf(int frames, int capacity = 50) {
    DayPlan plan(capacity);
    for (int i = 0; i < frames; ++i)
        EXPECT_FALSE(plan.append(makeFrame(QString::number(i), 0, 0, 0, 10)));
    return plan;
}

TEST(ScheduleFrame, DefaultsResetAndEnd) {
    ScheduleFrame frame = makeFrame(u"Work"_s, 23, 0, 3, 0, 0x123456);
    frame.setMemo(u"note"_s);
    // 23:00 plus 3 hours stays 26:00; the end is not wrapped to 02:00, which tells it from a time
    // on the same day.
    EXPECT_EQ(frame.end(), ScheduleTime(26, 0, 0));
    EXPECT_TRUE(frame.isUsed());
    frame.reset();
    EXPECT_EQ(frame, ScheduleFrame());
    EXPECT_FALSE(frame.isUsed());
    EXPECT_EQ(frame.color(), 0xFFFFFFu);
    EXPECT_TRUE(frame.memo().isEmpty());
    EXPECT_EQ(frame.start(), ScheduleTime());
}

TEST(ScheduleFrame, TextsAreCutToTheirLimits) {
    ScheduleFrame frame;
    frame.setName(QString(100, u'n'));
    EXPECT_EQ(frame.name(), QString(72, u'n'));
    frame.setMemo(QString(300, u'm'));
    EXPECT_EQ(frame.memo(), QString(256, u'm'));
    // A cut never splits a character made of two UTF-16 units.
    frame.setName(QString(71, u'n') + QString::fromUtf16(u"\U0001F600"));
    // 71 letters and a two-unit character make 73 units. Cutting at 72 would keep half of the
    // pair, so the whole character goes and 71 remain.
    EXPECT_EQ(frame.name(), QString(71, u'n'));
    frame.setName(QString());
    // A frame counts as used by its name alone, so clearing the name frees the slot.
    EXPECT_FALSE(frame.isUsed());
}

TEST(FreeFrame, WholeDayNamedByLanguage) {
    // The language is shared by the whole program; the test ends in English, and later tests
    // compare with freeFrame() instead of a fixed text.
    useLanguage(kLanguageJapanese);
    const ScheduleFrame ja = freeFrame();
    EXPECT_EQ(ja.name(), QString::fromUtf16(u"自由"));
    EXPECT_EQ(ja.start(), ScheduleTime());
    EXPECT_EQ(ja.duration(), ScheduleTime(24, 0, 0));
    EXPECT_EQ(ja.color(), 0xFFFFFFu);
    useLanguage(kLanguageEnglish);
    EXPECT_EQ(freeFrame().name(), u"Free"_s);
}

TEST(DayPlan, ConstructionAndCount) {
    DayPlan plan;
    EXPECT_EQ(plan.capacity(), 50);
    EXPECT_EQ(plan.count(), 0);
    EXPECT_FALSE(plan.overTotal());
    EXPECT_EQ(DayPlan(7).capacity(), 7);

    // A named slot after an unused one is not part of the day.
    plan.item(0)->setName(u"A"_s);
    plan.item(2)->setName(u"C"_s);
    // Slot 2 is filled but lies behind the gap at slot 1, so count() and isEmptySlot() rightly
    // differ about it.
    EXPECT_EQ(plan.count(), 1);
    EXPECT_FALSE(plan.isEmptySlot(2));
    EXPECT_TRUE(plan.isEmptySlot(1));
}

TEST(DayPlan, OutOfRangeIndexesAreHarmless) {
    DayPlan plan = planOf(2);
    // 50 is the first index past the default capacity, whose last slot is 49.
    for (int i : {-1, 50, 1000}) {
        EXPECT_EQ(plan.item(i), nullptr);
        EXPECT_TRUE(plan.isEmptySlot(i));
        plan.removeAt(i);
        plan.setFreeFrame(i);
        EXPECT_EQ(plan.checkResult(i), 0);
    }
    EXPECT_EQ(names(plan), QStringList({u"0"_s, u"1"_s}));
}

TEST(DayPlan, AppendAndInsertRespectCapacity) {
    DayPlan plan = planOf(49);
    // insertAt already refuses with 49 of 50 slots used, while append still takes the last one.
    // With 48 used, as in roomy below, insertAt succeeds.
    EXPECT_TRUE(plan.insertAt(0, makeFrame(u"X"_s, 0, 0, 1, 0)));
    EXPECT_EQ(plan.count(), 49);
    EXPECT_EQ(plan.item(0)->name(), u"0"_s);
    EXPECT_FALSE(plan.append(makeFrame(u"Last"_s, 0, 0, 1, 0)));
    EXPECT_EQ(plan.count(), 50);
    EXPECT_TRUE(plan.append(makeFrame(u"Over"_s, 0, 0, 1, 0)));
    // A refused append must leave the last slot as it was.
    EXPECT_EQ(plan.item(49)->name(), u"Last"_s);

    DayPlan roomy = planOf(48);
    EXPECT_FALSE(roomy.insertAt(0, makeFrame(u"X"_s, 0, 0, 1, 0)));
    EXPECT_EQ(roomy.count(), 49);
}

TEST(DayPlan, InsertMovesFramesDown) {
    DayPlan plan = makePlan({makeFrame(u"A"_s, 0, 0, 1, 0), makeFrame(u"C"_s, 1, 0, 1, 0)});
    // The index alone decides the place: B starts at 00:30, inside A, and is neither sorted nor
    // refused.
    EXPECT_FALSE(plan.insertAt(1, makeFrame(u"B"_s, 0, 30, 1, 0)));
    EXPECT_EQ(names(plan), QStringList({u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_FALSE(plan.insertAt(0, makeFrame(u"Z"_s, 0, 0, 1, 0)));
    EXPECT_EQ(names(plan), QStringList({u"Z"_s, u"A"_s, u"B"_s, u"C"_s}));
    // Beyond the day or negative: placed at the nearest end, never behind a gap.
    EXPECT_FALSE(plan.insertAt(40, makeFrame(u"End"_s, 0, 0, 1, 0)));
    EXPECT_FALSE(plan.insertAt(-3, makeFrame(u"Front"_s, 0, 0, 1, 0)));
    EXPECT_EQ(names(plan), QStringList({u"Front"_s, u"Z"_s, u"A"_s, u"B"_s, u"C"_s, u"End"_s}));

    DayPlan empty;
    EXPECT_FALSE(empty.insertAt(5, makeFrame(u"Only"_s, 0, 0, 1, 0)));
    EXPECT_EQ(names(empty), QStringList({u"Only"_s}));
}

TEST(DayPlan, RemoveClosesTheGap) {
    DayPlan plan = makePlan({makeFrame(u"A"_s, 0, 0, 1, 0), makeFrame(u"B"_s, 1, 0, 1, 0),
                             makeFrame(u"C"_s, 2, 0, 1, 0)});
    plan.removeAt(1);
    EXPECT_EQ(names(plan), QStringList({u"A"_s, u"C"_s}));
    EXPECT_TRUE(plan.isEmptySlot(2));

    // Removing the first of several keeps the frame that moved up.
    plan.removeAt(0);
    EXPECT_EQ(names(plan), QStringList({u"C"_s}));
    EXPECT_EQ(plan.item(0)->start(), ScheduleTime(2, 0, 0));

    // Removing the last frame leaves the free frame.
    plan.removeAt(0);
    // removeAt does not leave the day without frames, unlike clear(false), which brings the count
    // to 0.
    ASSERT_EQ(plan.count(), 1);
    EXPECT_EQ(*plan.item(0), freeFrame());

    DayPlan full = planOf(50);
    // The last slot of a full plan has nothing behind it to move up, so closing the gap must not
    // read past the end.
    full.removeAt(49);
    EXPECT_EQ(full.count(), 49);
}

TEST(DayPlan, ClearAssignAndFreeFrame) {
    DayPlan plan = planOf(3);
    plan.clear(false);
    EXPECT_EQ(plan.count(), 0);
    plan.clear(true);
    ASSERT_EQ(plan.count(), 1);
    EXPECT_EQ(*plan.item(0), freeFrame());

    DayPlan source = planOf(4, 10);
    DayPlan copy;
    // Run while copy still has 50 slots, so that results of the old size would show: after assign
    // there must be 10, like the source's capacity.
    copy.check();
    copy.assign(source);
    EXPECT_EQ(copy.capacity(), 10);
    EXPECT_EQ(names(copy), names(source));
    // The copy is independent: renaming a frame in the source leaves its own name at "0".
    source.item(0)->setName(u"changed"_s);
    EXPECT_EQ(copy.item(0)->name(), u"0"_s);
    EXPECT_EQ(copy.checkResults().size(), 10);
}

// The window keeps a pointer to the running frame; taking in a day read from a file
// (whose plan then goes away) must not leave that pointer in freed memory.
TEST(DayPlan, FramePointersSurviveAssignFromAPlanThatGoesAway) {
    DayPlan shown = makePlan({makeFrame(u"Old"_s, 9, 0, 1, 0)});
    const ScheduleFrame* running = shown.item(0);
    {
        auto read = std::make_unique<DayPlan>(makePlan({makeFrame(u"New"_s, 8, 0, 2, 0)}));
        shown.assign(*read);
    }
    // Had shown taken over the source's storage, this write would land in freed memory.
    shown.item(0)->setMemo(u"written after the source went away"_s);
    // The slot keeps its address and only its content changes, so the old pointer now reads the
    // new frame.
    EXPECT_EQ(running, shown.item(0));
    EXPECT_EQ(running->name(), u"New"_s);
}

TEST(DayPlan, TotalsAddDurationsWithoutWrapping) {
    DayPlan plan =
        makePlan({makeFrame(u"Work"_s, 9, 0, 3, 0), makeFrame(u"Lunch"_s, 12, 0, 1, 0),
                  makeFrame(u"Work"_s, 13, 0, 5, 30), makeFrame(u"work"_s, 18, 30, 23, 0)});
    // 3:00 + 1:00 + 5:30 + 23:00 = 32:30, kept above 24 hours. Names match by exact case, so
    // "Work" sums 3:00 and 5:30 while "work" stands apart.
    EXPECT_EQ(plan.totalTime(), ScheduleTime(32, 30, 0));
    EXPECT_EQ(plan.timeOfName(u"Work"), ScheduleTime(8, 30, 0));
    EXPECT_EQ(plan.timeOfName(u"work"), ScheduleTime(23, 0, 0));
    EXPECT_EQ(plan.timeOfName(u"Nothing"), ScheduleTime());
}

TEST(DayPlan, NeighboursWrapAround) {
    DayPlan plan = planOf(3);
    EXPECT_EQ(plan.nextIndex(0), 1);
    // Wrapping goes by the frames in use, not the capacity: after index 2 of three comes 0, not
    // the empty slot 3.
    EXPECT_EQ(plan.nextIndex(2), 0);
    EXPECT_EQ(plan.previousIndex(0), 2);
    EXPECT_EQ(plan.previousIndex(2), 1);
    DayPlan single = planOf(1);
    EXPECT_EQ(single.nextIndex(0), 0);
    EXPECT_EQ(single.previousIndex(0), 0);
}

// A frame runs from its start up to, but not including, its end. Night from 23:00 for 2 hours
// covers 00:30 but not 01:00. When nothing runs the answer is 50, the capacity, which is no valid
// index. At 09:00 A has just ended, so B at index 2 is found.
TEST(DayPlan, FrameAt) {
    const DayPlan night = makePlan({makeFrame(u"Night"_s, 23, 0, 2, 0)});
    const DayPlan day = makePlan({makeFrame(u"Zero"_s, 8, 0, 0, 0), makeFrame(u"A"_s, 7, 0, 2, 0),
                                  makeFrame(u"B"_s, 8, 0, 2, 0)});
    DayPlan free;
    free.clear(true);
    struct Case {
        const DayPlan* plan;
        ScheduleTime time;
        int expected;
    };
    const Case cases[] = {
        {&night, {23, 59, 59}, 0},
        {&night, {0, 30, 0}, 0},
        {&night, {1, 0, 0}, 50},
        {&night, {23, 0, 0}, 0},
        {&night, {22, 59, 59}, 50},
        {&day, {8, 0, 0}, 1}, // overlap: the earlier frame in the list wins; 0 never runs
        {&day, {9, 0, 0}, 2},
        {&day, {6, 59, 59}, 50},
        {&day, {10, 0, 0}, 50},
        {&free, {0, 0, 0}, 0},
        {&free, {23, 59, 59}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.plan->frameAt(c.time), c.expected)
            << c.time.formatTime(u':', true, false).toStdString();
}

} // namespace
