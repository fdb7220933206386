// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_plan.h"
#include "frame_popup_layout.h"
#include "label_text_color.h"
#include "popup_placement.h"
#include "schedule_records.h"

#include <gtest/gtest.h>

// Hue 160 for blue and 40 for yellow fit a circle of 240 steps: 160 / 240 × 360 = 240 degrees, 40
// / 240 × 360 = 60. The last rows sit on an edge: at hue 149 the text is White at luminance 79 and
// FontColor from 80.
TEST(LabelTextColorRule, FollowsHueAndLuminance) {
    struct Case {
        int hue, luminance;
        LabelTextColor expected;
    };
    const Case cases[] = {
        {160, 120, LabelTextColor::White},    // pure blue
        {40, 120, LabelTextColor::FontColor}, // yellow
        {0, 60, LabelTextColor::White},       // dark red
        {160, 240, LabelTextColor::Black},    // white
        {160, 0, LabelTextColor::White},      // black
        {150, 150, LabelTextColor::Black},    {149, 80, LabelTextColor::FontColor},
        {149, 79, LabelTextColor::White},
    };
    for (const Case& c : cases)
        EXPECT_EQ(labelTextColor(c.hue, c.luminance), c.expected) << c.hue << "/" << c.luminance;
}

// The pop-up starts 20 below the label's top. Pulled left, x is 580 - 350 = 230. At y 500 it would
// end at 500 + 20 + 60 = 580, past 570, so it goes above: 500 - 60 - 2 = 438. A pop-up wider than
// the graph stops at x 0.
TEST(PopupPlacement, BelowTheLabelPulledInsideTheGraph) {
    const QRect graph(10, 0, 570, 570);
    // Room below and to the right.
    EXPECT_EQ(popupTopLeft(QPoint(100, 200), QSize(350, 60), graph), QPoint(100, 220));
    // Would pass the graph's right edge (580): pulled left.
    EXPECT_EQ(popupTopLeft(QPoint(400, 200), QSize(350, 60), graph), QPoint(230, 220));
    // Near the bottom: above the label.
    EXPECT_EQ(popupTopLeft(QPoint(100, 500), QSize(350, 60), graph), QPoint(100, 438));
    // Wider than the room left of the label: at the parent's left edge.
    EXPECT_EQ(popupTopLeft(QPoint(100, 0), QSize(600, 60), QRect(0, 0, 300, 300)), QPoint(0, 20));
}

// A row is at least one line high, and is capped both at six lines (7 × 12 becomes 72) and at 150
// pixels (6 × 30 = 180 becomes 150). Rows start at 4 with 2 between them: 4 + 12 + 2 = 18, 18 + 12
// + 2 = 32.
TEST(FramePopupLayoutRule, RowsGrowWithTheirLinesWithinLimits) {
    EXPECT_EQ(framePopupValueHeight(0, 12), 12);
    EXPECT_EQ(framePopupValueHeight(3, 12), 36);
    EXPECT_EQ(framePopupValueHeight(7, 12), 72);
    EXPECT_EQ(framePopupValueHeight(6, 30), 150);
    const int lines[3] = {1, 1, 3};
    const FramePopupLayout layout = framePopupLayout(lines, 12);
    EXPECT_EQ(layout.rowTop[0], 4);
    EXPECT_EQ(layout.rowTop[1], 18);
    EXPECT_EQ(layout.rowTop[2], 32);
    EXPECT_EQ(layout.height, 12 + 12 + 36 + 14);
}

TEST(ScheduleRecords, EveryNamedSlotInOrderSkippingUnusedOnes) {
    DayPlan plan;
    plan.clear(false);
    ScheduleFrame night;
    night.setStart(ScheduleTime(23, 0, 0));
    night.setDuration(ScheduleTime(2, 0, 0));
    night.setName(QStringLiteral("睡眠"));
    night.setColor(0xC0C0C0);
    ScheduleFrame zero;
    zero.setStart(ScheduleTime(9, 0, 0));
    zero.setName(QStringLiteral("点呼"));
    plan.append(night);
    plan.append(zero);
    *plan.item(3) = night; // behind the unused slot 2: still drawn
    const auto sectors = sectorRecords(plan);
    // An assertion, not an expectation: the indexing below needs three records.
    ASSERT_EQ(sectors.size(), 3u);
    // Angles start at 270 for midnight and grow by 15 an hour: 270 + 23 × 15 = 615. The end runs
    // on past 630 to 645 and isn't wrapped.
    EXPECT_DOUBLE_EQ(sectors[0].start, 615);
    EXPECT_DOUBLE_EQ(sectors[0].end, 645);
    EXPECT_EQ(sectors[0].color, 0xC0C0C0u);
    EXPECT_DOUBLE_EQ(sectors[1].start, sectors[1].end);
    EXPECT_EQ(sectors[2].slot, 3);
    const auto bars = barRecords(plan);
    ASSERT_EQ(bars.size(), 3u);
    // Bars measure in fractions of a day and do wrap, so a frame over midnight has its end (1/24)
    // before its start (23/24).
    EXPECT_NEAR(bars[0].span.start, 23.0 / 24, 1e-12);
    EXPECT_NEAR(bars[0].span.end, 1.0 / 24, 1e-12);
    EXPECT_EQ(recordSlots(bars), (std::vector<int>{0, 1, 3}));
}
