// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

// Geometry of the vertical timeline: 0:00 at the top of the axis, 24:00 at its bottom.
// Every float-to-pixel conversion truncates toward zero; integer halves are integer divisions.
namespace timeline_geometry {

// (60 h + m) / 1440; seconds are ignored, hours are not wrapped.
double fraction(int hour, int minute);

struct BarSpan {
    double start = 0; // fraction in [0, 1)
    double end = 0;   // fraction in [0, 1]; below start when the frame passes midnight
};
// The span of a frame from its start and its unwrapped end (start + duration).
BarSpan barSpan(int startHour, int startMinute, int endHour, int endMinute, bool zeroDuration);

struct Axis {
    QPoint origin{20, 10}; // top-left corner of the axis bar
    int length = 400;      // pixels from 0:00 to 24:00
    int width = 20;        // width of the axis bar
    int barGap = 8;        // between the axis bar and the frame bars
    int barWidth = 6;
};

// Left edge of the frame bars.
int barsLeft(const Axis& axis);
// One rectangle, or two for a frame that passes midnight (start to the bottom, then the top
// to its end). Rectangles are given by their corners as the painter's rectangle call takes
// them: right and bottom are exclusive.
std::vector<QRect> barRects(const Axis& axis, const BarSpan& span);

// The y offset from the axis top of grid line i of `count` divisions (0 ... count).
int gridOffset(int length, int index, int count);

// Vertical middle of a bar's label: the middle of the bar, or of its lower part when it
// passes midnight.
double labelMiddle(const BarSpan& span);

// Places the item labels at labelIndent from the bars, centred on their bars, and moves a
// label that comes too close to an earlier one to the right of it (at most maxMoves times,
// only while it stays inside the graph's width). Returns image-coordinate rectangles.
std::vector<QRect> placeItemLabels(const Axis& axis, const std::vector<BarSpan>& spans,
                                   const std::vector<QSize>& textSizes, int graphWidth,
                                   int labelIndent, int labelShift, int maxMoves);
// The overlap test of the untangling: b is widened by 4 px left, 10 right, 10 above and
// 4 below.
bool labelsHit(const QRect& a, const QRect& b);

// Top-left of an hour label's text at a fraction of the axis; firstHeight is the height of
// the first hour label.
QPoint hourLabelTopLeft(const Axis& axis, double fraction, int firstHeight);

// Top-left of the time mark's square for a time fraction; it sits gap pixels right of the
// bars' left edge.
QPoint timeMarkTopLeft(const Axis& axis, int gap, int markSize, double fraction);

} // namespace timeline_geometry
