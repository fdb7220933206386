// SPDX-License-Identifier: GPL-3.0-or-later
#include "conflict_blink_cells.h"
#include "day_plan.h"
#include "retime_rules.h"

#include <gtest/gtest.h>

using namespace retime_rules;

namespace {

// Checks the rules that pull a frame's start or end onto its neighbours, and the choice of cells
// to blink for a conflict code. A span gives a start hour and minute, then a duration in hours and
// minutes; planOf turns a list of them into a day plan. The cases run retime on such a plan and
// compare the frame at the same index with the expected span. Neighbours are taken in a circle, so
// the first and last frames adjoin.
struct Span {
    int h, m, dh, dm;
};

// Clears the plan first so that it holds just the given spans, then appends them in order, named
// A, B, C and so on.
DayPlan planOf(const std::vector<Span>& spans) {
    DayPlan plan;
    plan.clear(false);
    char name = 'A';
    for (const Span& s : spans) {
        ScheduleFrame frame;
        frame.setStart(ScheduleTime(quint8(s.h), quint8(s.m), 0));
        frame.setDuration(ScheduleTime(quint8(s.dh), quint8(s.dm), 0));
        frame.setName(QString(QLatin1Char(name++)));
        plan.append(frame);
    }
    return plan;
}

// One retime call: the plan before it, the kind and frame index passed in, and the start and
// duration that frame must have afterwards.
struct RetimeCase {
    const char* what;
    std::vector<Span> plan;
    int kind;
    int index;
    Span expected;
};

class RetimeTest : public testing::TestWithParam<RetimeCase> {};

TEST_P(RetimeTest, movesTheFrameOntoItsNeighbour) {
    const RetimeCase& c = GetParam();
    DayPlan plan = planOf(c.plan);
    ASSERT_TRUE(retime(plan, c.kind, c.index));
    const ScheduleFrame& frame = *plan.item(c.index);
    EXPECT_EQ(frame.start(), ScheduleTime(quint8(c.expected.h), quint8(c.expected.m), 0)) << c.what;
    EXPECT_EQ(frame.duration(), ScheduleTime(quint8(c.expected.dh), quint8(c.expected.dm), 0))
        << c.what;
}

const std::vector<Span> ab = {{8, 0, 1, 0}, {10, 0, 1, 0}};
const std::vector<Span> abc = {{8, 0, 1, 0}, {10, 0, 1, 0}, {12, 0, 1, 0}};
const std::vector<Span> wholeDay = {{0, 0, 24, 0}};

// In ab, A runs 8:00 to 9:00 and B 10:00 to 11:00. Kind 1 on B moves its start to 9:00 and keeps
// the end at 11:00, so it lasts 2 hours. Past midnight, 22:00 plus 3 hours makes the first frame
// start at 1:00, and a frame from 22:00 to the next start at 8:00 lasts 10 hours.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RetimeTest,
    testing::Values(
        RetimeCase{"kind 0 on B", ab, StartFromPreviousKeepDuration, 1, {9, 0, 1, 0}},
        RetimeCase{"kind 1 on B", ab, StartFromPreviousKeepEnd, 1, {9, 0, 2, 0}},
        RetimeCase{"kind 2 on A", ab, EndToNextKeepDuration, 0, {9, 0, 1, 0}},
        RetimeCase{"kind 3 on A", ab, EndToNextKeepStart, 0, {8, 0, 2, 0}},
        RetimeCase{"kind 4 on B", abc, BothToNeighbours, 1, {9, 0, 3, 0}},
        // The first frame's previous is the last one, the last frame's next the first.
        RetimeCase{"kind 0 on the first",
                   {{8, 0, 1, 0}, {22, 0, 3, 0}},
                   StartFromPreviousKeepDuration,
                   0,
                   {1, 0, 1, 0}},
        RetimeCase{"kind 3 on the last",
                   {{8, 0, 1, 0}, {22, 0, 3, 0}},
                   EndToNextKeepStart,
                   1,
                   {22, 0, 10, 0}},
        RetimeCase{"kind 2 across midnight",
                   {{1, 0, 1, 0}, {20, 0, 2, 0}},
                   EndToNextKeepDuration,
                   1,
                   {23, 0, 2, 0}},
        // A one-frame day is its own neighbour and stays a whole day.
        RetimeCase{"whole day kind 0", wholeDay, StartFromPreviousKeepDuration, 0, {0, 0, 24, 0}},
        RetimeCase{"whole day kind 1", wholeDay, StartFromPreviousKeepEnd, 0, {0, 0, 24, 0}},
        RetimeCase{"whole day kind 2", wholeDay, EndToNextKeepDuration, 0, {0, 0, 24, 0}},
        RetimeCase{"whole day kind 3", wholeDay, EndToNextKeepStart, 0, {0, 0, 24, 0}},
        RetimeCase{"whole day kind 4", wholeDay, BothToNeighbours, 0, {0, 0, 24, 0}}));

TEST(Retime, refusesWhatIsNotAFrameOrAKind) {
    DayPlan plan = planOf({{8, 0, 1, 0}, {10, 0, 1, 0}});
    EXPECT_FALSE(retime(plan, StartFromPreviousKeepDuration, 2));
    EXPECT_FALSE(retime(plan, StartFromPreviousKeepDuration, -1));
    // The kinds run from 0 to 4, so 5 is refused even with a valid index. The refused calls must
    // leave the plan as it was.
    EXPECT_FALSE(retime(plan, 5, 1));
    EXPECT_EQ(plan.item(1)->start(), ScheduleTime(10, 0, 0));
    EXPECT_EQ(loggedColumn(StartFromPreviousKeepDuration), 1);
    EXPECT_EQ(loggedColumn(StartFromPreviousKeepEnd), 1);
    // Column 3 is logged here even though keeping the duration moves the start as well.
    EXPECT_EQ(loggedColumn(EndToNextKeepDuration), 3);
    EXPECT_EQ(loggedColumn(EndToNextKeepStart), 3);
    EXPECT_EQ(loggedColumn(BothToNeighbours), 3);
}

TEST(ConflictBlinkCells, byCode) {
    // A blink cell is a frame index and a column. A conflict with the previous frame marks column
    // 1 of the frame itself and column 3 of the previous one; with the next frame it is the
    // reverse.
    const DayPlan plan = planOf({{8, 0, 1, 0}, {10, 0, 1, 0}, {12, 0, 1, 0}});
    using Cells = QList<BlinkCell>;
    // Frame 0: its previous is the last frame (2), its next frame 1.
    for (int code : {1, 4})
        EXPECT_EQ(conflictBlinkCells(plan, 0, code), (Cells{{0, 1}, {2, 3}}));
    for (int code : {2, 5})
        EXPECT_EQ(conflictBlinkCells(plan, 0, code), (Cells{{0, 3}, {1, 1}}));
    // These codes mark both sides. For frame 2, the last, the previous is 1 and the next wraps
    // round to 0.
    for (int code : {3, 6, 7, 8})
        EXPECT_EQ(conflictBlinkCells(plan, 2, code), (Cells{{2, 1}, {2, 3}, {1, 3}, {0, 1}}));
    // Codes on either side of 1 to 8 mark nothing.
    for (int code : {0, 9})
        EXPECT_TRUE(conflictBlinkCells(plan, 1, code).isEmpty());
}

} // namespace
