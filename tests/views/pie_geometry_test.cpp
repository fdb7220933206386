// SPDX-License-Identifier: GPL-3.0-or-later
#include "pie_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pie_geometry;

namespace {
constexpr double kDegree = 3.14159265358979323846 / 180.0;
}

TEST(PieGeometry, GraphSizeFollowsRadiusTicksAndLabelMargin) {
    EXPECT_EQ(graphSide(100, 5, 30), 280);
    EXPECT_EQ(circleOrigin(QSize(280, 280), 100), QPoint(40, 40));
    EXPECT_EQ(graphSide(245, 5, 30), 570);
    EXPECT_EQ(graphSide(245, 5, 0), 510);
}

TEST(PieGeometry, TimesMapToUnreducedAngles) {
    EXPECT_DOUBLE_EQ(pieAngle(0, 0), 270);
    EXPECT_DOUBLE_EQ(pieAngle(6, 0), 360);
    EXPECT_DOUBLE_EQ(pieAngle(12, 0), 450);
    EXPECT_DOUBLE_EQ(pieAngle(24, 0), 630);
    // 23:00 + 2:00 runs from 615 to 645 degrees, across the bottom without a special case.
    EXPECT_DOUBLE_EQ(pieAngle(23, 0), 615);
    EXPECT_DOUBLE_EQ(pieAngle(25, 0), 645);
    EXPECT_DOUBLE_EQ(pieAngle(10, 30), 427.5);
}

TEST(PieGeometry, RaysCrossTheBoundingSquare) {
    const QPoint o(40, 40);
    struct Case {
        double angle;
        QPoint point;
    };
    const Case cases[] = {
        {0, {40, 140}},    // left middle
        {90, {140, 40}},   // top middle
        {180, {240, 140}}, // right middle
        {270, {140, 240}}, // bottom middle
        {45, {40, 40}},    // top-left corner
        {135, {240, 40}},  // top-right corner
        {630, {140, 240}}, // 24:00 is midnight again
        {630 + 15, {int(240 - 100 * (1 + std::tan(15 * kDegree))), 240}},
        {360 + 30, {40, int(40 + 100 * (1 - std::tan(30 * kDegree)))}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rayPoint(o, 100, c.angle), c.point) << c.angle;
}

TEST(PieGeometry, SectorsFromRaysToPainterAngles) {
    const QPoint o(40, 40);
    // Whole day, nothing, and a quarter from 6:00 (left) to 12:00 (top).
    EXPECT_TRUE(sectorArc(o, 100, 270, 630)->fullCircle);
    EXPECT_FALSE(sectorArc(o, 100, 400, 400).has_value());
    const auto quarter = sectorArc(o, 100, 360, 450);
    ASSERT_TRUE(quarter.has_value());
    EXPECT_FALSE(quarter->fullCircle);
    EXPECT_EQ(quarter->qtStart16, 90 * 16);
    EXPECT_EQ(quarter->qtSpan16, 90 * 16);
    // 23:00 + 2:00 crosses the bottom: the painter runs from 255 degrees (1:00, bottom left)
    // to 285 (23:00, bottom right), give or take the truncation of the ray points.
    const auto night = sectorArc(o, 100, 615, 645);
    ASSERT_TRUE(night.has_value());
    EXPECT_NEAR(night->qtStart16 / 16.0, 255, 0.5);
    EXPECT_NEAR(night->qtSpan16 / 16.0, 30, 1.0);
    // A sliver whose two rays land on one pixel paints nothing rather than the whole circle.
    EXPECT_FALSE(sectorArc(o, 100, 400, 400.01).has_value());
}

TEST(PieGeometry, SliceMeetsOnlyAreasItCanPaint) {
    const QPoint o(40, 40); // centre (140, 140), radius 100
    const SectorArc topLeft{false, 90 * 16, 90 * 16};
    const SectorArc acrossZero{false, 350 * 16, 20 * 16}; // 350 to 10 degrees
    const SectorArc whole{true, 0, 0};
    const struct {
        SectorArc arc;
        QRect area;
        bool meets;
    } cases[] = {
        {topLeft, QRect(60, 60, 10, 10), true},
        {topLeft, QRect(200, 200, 10, 10), false},
        {topLeft, QRect(141, 60, 5, 5), true},  // the outline of the upright ray
        {topLeft, QRect(150, 60, 5, 5), false}, // clear of it
        {topLeft, QRect(0, 0, 10, 10), false},  // outside the circle's square
        {topLeft, QRect(138, 138, 5, 5), true}, // the centre, where every slice meets
        {acrossZero, QRect(220, 138, 5, 5), true},
        {acrossZero, QRect(218, 92, 5, 5), false}, // 30 degrees up
        {whole, QRect(230, 230, 5, 5), true},
        {whole, QRect(260, 100, 5, 5), false},
    };
    for (const auto& c : cases) {
        const auto angles = anglesReaching(o, 100, c.area);
        EXPECT_EQ(angles && sliceMeets(c.arc, *angles), c.meets)
            << c.area.x() << "," << c.area.y() << " from " << c.arc.qtStart16 / 16;
    }
}

TEST(PieGeometry, TicksStandOutwardFromTheRim) {
    const QPoint o(40, 40);
    EXPECT_DOUBLE_EQ(tickAngle(90, 3, 8), 225);
    EXPECT_EQ(tickLine(o, 100, 5, 90), QLine(140, 40, 140, 35));
    EXPECT_EQ(tickLine(o, 100, 5, 0), QLine(40, 140, 35, 140));
}

TEST(PieGeometry, LabelsSitAtHalfRadiusOnTheMiddleRay) {
    EXPECT_DOUBLE_EQ(midAngle(360, 450), 405);
    EXPECT_DOUBLE_EQ(midAngle(400, 400), 400);
    EXPECT_DOUBLE_EQ(midAngle(350, 10), 360); // a negative span counts 360 more
    // The top quarter's label (mid 405 = 45 degrees up-left) on a 280 graph.
    const auto placed =
        placeItemLabels({{405, QSize(40, 13)}}, QSize(280, 280), QPoint(0, 0), 100, 3);
    ASSERT_EQ(placed.size(), 1u);
    const int x = int(100 - std::cos(45 * kDegree) * 50 - 20);
    const int y = int(100 - std::sin(45 * kDegree) * 50 - 6);
    EXPECT_EQ(placed[0].rect, QRect(40 + x, 40 + y, 40, 13));
    EXPECT_EQ(placed[0].topLeft, placed[0].rect.topLeft());
}

TEST(PieGeometry, OverlapTestCountsEdgesNotEnclosure) {
    const QRect b(10, 10, 20, 10); // left 10, right 30, top 10, bottom 20
    EXPECT_TRUE(labelsHit(QRect(20, 15, 20, 10), b));
    EXPECT_TRUE(labelsHit(QRect(0, 5, 20, 10), b));
    EXPECT_FALSE(labelsHit(QRect(30, 10, 10, 10), b)); // touches the right edge only
    EXPECT_FALSE(labelsHit(QRect(10, 20, 20, 10), b)); // starts at the bottom edge
    EXPECT_FALSE(labelsHit(QRect(0, 0, 50, 50), b));   // encloses b entirely
}

TEST(PieGeometry, SecondShortLabelStacksOnePixelAboveTheFirstOnItsRay) {
    // 11:00-11:20 and 11:20-11:40: both near the top of the dial.
    const double mid1 = midAngle(pieAngle(11, 0), pieAngle(11, 20));
    const double mid2 = midAngle(pieAngle(11, 20), pieAngle(11, 40));
    const QSize text(40, 13);
    const auto placed =
        placeItemLabels({{mid1, text}, {mid2, text}}, QSize(280, 280), QPoint(0, 0), 100, 3);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[1].rect.y() + placed[1].rect.height(), placed[0].rect.y() - 1);
    EXPECT_FALSE(labelsHit(placed[1].rect, placed[0].rect));
    // Still on its own middle ray: the top-centre lies on the ray through the centre.
    const double s = std::sin(mid2 * kDegree);
    const double c = std::cos(mid2 * kDegree);
    const int k = placed[0].topLeft.y() - 40;
    const double d = (100 - k + 13 + 1) / s;
    EXPECT_EQ(placed[1].rect.x(), 40 + int(100 - c * d - 20));
}

TEST(PieGeometry, LabelsOnAHorizontalRayStayInsideTheGraph) {
    // Mid-angle 540 (18:00, right): its sine is zero, so a move runs off to the side.
    const QSize text(60, 13);
    const auto placed = placeItemLabels({{540, text}, {540, text}, {540, text}}, QSize(280, 280),
                                        QPoint(0, 0), 100, 3);
    for (const auto& label : placed) {
        EXPECT_GE(label.topLeft.x(), 0);
        EXPECT_LE(label.topLeft.x() + 60, 280);
        EXPECT_GE(label.topLeft.y(), 0);
        EXPECT_LE(label.topLeft.y() + 13, 280);
    }
}

TEST(PieGeometry, PaintedLabelsAreClampedIntoTheGraphButKeepTheirRects) {
    // A graph at (5, -10) in its parent: the label may not start above the parent's top.
    const QSize graph(280, 280);
    const auto placed = placeItemLabels({{450, QSize(300, 13)}}, graph, QPoint(5, -10), 100, 3);
    EXPECT_EQ(placed[0].topLeft.x(), 0);
    EXPECT_LT(placed[0].rect.x(), 0);
}

TEST(PieGeometry, HourLabelsSurroundTheCircle) {
    const QSize graph(570, 570);
    const int r = 245;
    const QSize text(16, 15);
    const int cx = 285;
    const int cy = 285;
    const QPoint bottom = hourLabelTopLeft(graph, r, 15, 270, text); // 00
    const QPoint left = hourLabelTopLeft(graph, r, 15, 360, text);   // 06
    const QPoint top = hourLabelTopLeft(graph, r, 15, 450, text);    // 12
    const QPoint right = hourLabelTopLeft(graph, r, 15, 540, text);  // 18
    EXPECT_EQ(bottom, QPoint(cx - 8, cy + 7 + r + 2));
    EXPECT_GT(bottom.y(), cy + r);
    EXPECT_EQ(top, QPoint(cx - 8, cy - (7 + r + 2) - 15));
    EXPECT_LT(top.y() + text.height(), cy - r);
    EXPECT_LE(left.x() + text.width(), cx - r);
    EXPECT_NEAR(left.y() + text.height() / 2, cy, 1);
    EXPECT_GE(right.x(), cx + r);
    EXPECT_NEAR(right.y() + text.height() / 2, cy, 1);
}

TEST(PieGeometry, TimeMarkRidesOutsideTheRim) {
    const QSize graph(570, 570);
    const QPoint noon = timeMarkTopLeft(graph, 245, 6, 6, pieAngle(12, 0));
    const QPoint noonCentre = noon + QPoint(3, 3);
    EXPECT_NEAR(noonCentre.x(), 285, 1);
    EXPECT_NEAR(285 - noonCentre.y(), 245 + 6, 1);
    const QPoint midnight = timeMarkTopLeft(graph, 245, 6, 6, pieAngle(0, 0));
    EXPECT_NEAR(midnight.x() + 3, 285, 1);
    EXPECT_NEAR(midnight.y() + 3 - 285, 245 + 6, 1);
}
