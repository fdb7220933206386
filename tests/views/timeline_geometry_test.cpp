// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeline_geometry.h"

#include <gtest/gtest.h>

using namespace timeline_geometry;

namespace {
// At 480 pixels for 24 hours an hour takes 20 pixels, so expected positions come out whole: 22:00
// lies 440 below the origin.
Axis mainAxis() {
    Axis axis;
    axis.origin = QPoint(35, 10);
    axis.length = 480;
    axis.barWidth = 300;
    return axis;
}
} // namespace

TEST(TimelineGeometry, FramePassingMidnightIsTwoBars) {
    const Axis axis = mainAxis();
    // Hours may run past 24: 26:00 wraps to 2/24, so the span ends before it starts and yields two
    // rectangles, the part before midnight first.
    const BarSpan span = barSpan(22, 0, 26, 0, false);
    EXPECT_NEAR(span.start, 22.0 / 24, 1e-12);
    EXPECT_NEAR(span.end, 2.0 / 24, 1e-12);
    const auto rects = barRects(axis, span);
    ASSERT_EQ(rects.size(), 2u);
    const int x0 = 35 + 20 + 8;
    // A QRect made from two points includes both corners, hence 299 for a width of 300 and the -1
    // on the last row.
    EXPECT_EQ(rects[0], QRect(QPoint(x0, 10 + 440), QPoint(x0 + 299, 10 + 480 - 1)));
    // 26:00 less one day is a hair below 2/24, so its truncated end may lose a pixel.
    EXPECT_EQ(rects[1].topLeft(), QPoint(x0, 10));
    EXPECT_NEAR(rects[1].y() + rects[1].height(), 10 + 40, 1);
    // The name sits on the middle of the lower part, 22:00 to 24:00.
    EXPECT_NEAR(labelMiddle(span), 23.0 / 24, 1e-12);
}

TEST(TimelineGeometry, FrameEndingAtMidnightReachesTheAxisEnd) {
    const Axis axis = mainAxis();
    const BarSpan span = barSpan(20, 0, 24, 0, false);
    // An end of 24:00 stays 1.0; wrapped to 0 it would lie before the 20:00 start.
    EXPECT_DOUBLE_EQ(span.end, 1.0);
    const auto rects = barRects(axis, span);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].y() + rects[0].height(), 10 + 480);
    // A start of 24:00 is midnight; a zero duration gives an empty bar.
    EXPECT_DOUBLE_EQ(barSpan(24, 0, 24, 0, true).start, 0.0);
    EXPECT_EQ(barRects(axis, barSpan(9, 0, 9, 0, true))[0].height(), 0);
}

TEST(TimelineGeometry, GridHasTickCountPlusOneLinesIncludingBothEnds) {
    std::vector<int> offsets;
    for (int i = 0; i <= 8; ++i)
        offsets.push_back(gridOffset(400, i, 8));
    EXPECT_EQ(offsets, (std::vector<int>{0, 50, 100, 150, 200, 250, 300, 350, 400}));
    EXPECT_EQ(gridOffset(211, 3, 8), 79); // trunc(3 * 26.375)
}

TEST(TimelineGeometry, SecondShortLabelMovesRightOfTheFirst) {
    Axis axis; // defaults: origin (20, 10), length 400, bars 6 wide
    const std::vector<BarSpan> spans = {barSpan(10, 0, 10, 5, false),
                                        barSpan(10, 5, 10, 10, false)};
    const std::vector<QSize> sizes = {QSize(30, 13), QSize(40, 13)};
    const auto rects = placeItemLabels(axis, spans, sizes, 400, 16, 10, 8);
    ASSERT_EQ(rects.size(), 2u);
    const int left = 20 + 20 + 8 + 16;
    // The middle is 10:02:30: 602.5 / 1440 * 400 is 167.36, plus 10 for the origin less 6 for half
    // the height gives 171.36, cut to 171. The second label comes to 172, one row lower, so at the
    // same x the two would overlap.
    EXPECT_EQ(rects[0], QRect(left, int((10 * 60 + 2.5) / 1440 * 400 + 10 - 6), 30, 13));
    EXPECT_EQ(rects[1].x(), left + 30 + 10 + 10);
    EXPECT_EQ(rects[1].width(), 40);
    EXPECT_EQ(rects[1].y(), int((10 * 60 + 7.5) / 1440 * 400 + 10 - 6));
}

TEST(TimelineGeometry, LabelMovesOnlyWhileTheNameStaysInsideTheGraph) {
    Axis axis;
    const std::vector<BarSpan> spans = {barSpan(10, 0, 10, 5, false),
                                        barSpan(10, 5, 10, 10, false)};
    const std::vector<QSize> sizes = {QSize(30, 13), QSize(40, 13)};
    // Only the width differs from the test above: the moved label would run from 114 to 154, past
    // 120.
    const auto rects = placeItemLabels(axis, spans, sizes, 120, 16, 10, 8);
    EXPECT_EQ(rects[1].x(), rects[0].x()); // no room: they stay overlapping
}

TEST(TimelineGeometry, OverlapTestWidensTheEarlierLabel) {
    const QRect b(100, 100, 20, 10);
    EXPECT_TRUE(labelsHit(QRect(125, 100, 10, 10), b));  // within 10 px right
    EXPECT_FALSE(labelsHit(QRect(130, 100, 10, 10), b)); // 10 px right is clear
    EXPECT_TRUE(labelsHit(QRect(100, 112, 10, 10), b));  // within 4 px below
    EXPECT_FALSE(labelsHit(QRect(100, 114, 10, 10), b));
    // Five rows lie free between this label and b, so the margin above b must be larger than the 4
    // pixels below it.
    EXPECT_TRUE(labelsHit(QRect(100, 85, 10, 10), b)); // bottom inside the widened top
}

TEST(TimelineGeometry, HourLabelsAndTimeMark) {
    Axis axis = mainAxis();
    EXPECT_EQ(hourLabelTopLeft(axis, 0.0, 15), QPoint(10, 3));
    EXPECT_EQ(hourLabelTopLeft(axis, 1.0, 15), QPoint(10, 483));
    // Noon is 240 down the axis: 10 + 240 less 6, half of 13, is 244. The hour labels above
    // subtract 7 for their height of 15.
    EXPECT_EQ(timeMarkTopLeft(axis, -13, 13, fraction(12, 0)), QPoint(35 + 8 + 20 - 13, 244));
}
