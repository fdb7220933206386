// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

// Geometry of the 24-hour pie dial. Pie angles are degrees clockwise on screen from the
// 9 o'clock direction: 0 left, 90 top, 180 right, 270 bottom. Every float-to-pixel
// conversion truncates toward zero; every integer half is an integer division.
namespace pie_geometry {

// (60 h + m) / 4 + 270, not reduced: 0:00 is 270, 12:00 is 450, 24:00 is 630.
double pieAngle(int hour, int minute);

// The graph is a square of this side: 2 (radius + tickLength + labelMargin) + 10.
int graphSide(int radius, int tickLength, int labelMargin);
// Top-left corner of the circle's bounding square inside a graph of the given size.
QPoint circleOrigin(QSize graphSize, int radius);

// Where the ray at a pie angle crosses the circle's bounding square (truncated).
QPoint rayPoint(QPoint origin, int radius, double angle);

// A slice as the painter takes it: angles in 1/16 degree, counter-clockwise from 3 o'clock.
struct SectorArc {
    bool fullCircle = false;
    int qtStart16 = 0;
    int qtSpan16 = 0;
};
// The slice from `start` to `end` (clockwise on screen), with its rays through the points of
// rayPoint. No value when nothing is to be painted.
std::optional<SectorArc> sectorArc(QPoint origin, int radius, double start, double end);

// Painter angles from `start` over `span` degrees, counter-clockwise.
struct AngleSpan {
    double start = 0;
    double span = 360;
};
// The angles under which a slice, outline included, could paint a pixel of area: the whole
// turn where area holds the centre, nothing where it misses the circle. A repaint of a small
// area skips the slices that cannot reach it.
std::optional<AngleSpan> anglesReaching(QPoint origin, int radius, const QRect& area);
bool sliceMeets(const SectorArc& arc, const AngleSpan& angles);

// A tick standing outward from the rim at a pie angle.
QLine tickLine(QPoint origin, int radius, int tickLength, double angle);
// Pie angle of tick i: startAngle + i (360 / count).
double tickAngle(int startAngle, int index, int count);

// Middle ray of a sector: start + span / 2, where a negative span counts 360 more.
double midAngle(double start, double end);

struct ItemLabelInput {
    double midAngle = 0;
    QSize textSize;
};

struct PlacedItemLabel {
    QRect rect;     // where the untangling left it (graph coordinates)
    QPoint topLeft; // where it is painted, kept inside the graph (graph coordinates)
};

// Overlap of two label rectangles as the untangling tests it: a corner edge of a lies
// inside b on both axes (a label that encloses another is not a hit).
bool labelsHit(const QRect& a, const QRect& b);

// Centres every label at half the radius on its middle ray, then moves each one that hits
// an earlier label along its ray past that label, at most maxMoves times, and keeps the
// painted position inside the graph. graphPos is the graph's position in its parent, which
// the clamp also keeps non-negative.
std::vector<PlacedItemLabel> placeItemLabels(const std::vector<ItemLabelInput>& labels,
                                             QSize graphSize, QPoint graphPos, int radius,
                                             int maxMoves);

// Top-left of an hour label's text at pie angle `angle`; firstHeight is the height of the
// first hour label, which sets the distance from the centre.
QPoint hourLabelTopLeft(QSize graphSize, int radius, int firstHeight, double angle, QSize textSize);

// Top-left of the time mark's square for a pie angle; its centre rides radius + gap away.
QPoint timeMarkTopLeft(QSize graphSize, int radius, int gap, int markSize, double angle);

} // namespace pie_geometry
