// SPDX-License-Identifier: GPL-3.0-or-later
#include "pie_geometry.h"

#include "graph_math.h"

#include <cmath>

namespace pie_geometry {

using graph_math::degree;
using graph_math::toPixel;

// Turns times and pie angles into pixel positions on the dial, without any state of its own.
// Slices go through real pixels: rayPoint finds where each ray leaves the bounding square, and
// sectorArc measures the painter angles of those points, which run the opposite way to pie angles.
// For partial repaints, anglesReaching gives the painter angles an area covers and sliceMeets
// compares them with an arc. Names are placed along the middle rays that midAngle yields.
double pieAngle(int hour, int minute) {
    // 1440 minutes share 360 degrees, so four minutes make one degree.
    return (60.0 * hour + minute) / 4.0 + 270.0;
}

int graphSide(int radius, int tickLength, int labelMargin) {
    // Radius 100, ticks 5 and margin 30 give 280; circleOrigin then puts the circle at (40, 40).
    return 2 * (radius + tickLength + labelMargin) + 10;
}

QPoint circleOrigin(QSize graphSize, int radius) {
    return QPoint(graphSize.width() / 2 - radius, graphSize.height() / 2 - radius);
}

QPoint rayPoint(QPoint origin, int radius, double angle) {
    // Pie angles reach 630 for 24:00, and fmod keeps the sign of a negative angle, so both are
    // brought into one turn here.
    double reduced = std::fmod(angle, 360.0);
    if (reduced < 0)
        reduced += 360.0;
    const int octant = int(std::floor(reduced / 45.0));
    const double inQuarter = std::fmod(reduced, 90.0);
    // Angle to the nearest axis, at most 45 degrees, so the tangent stays within 0..1 and the
    // point on the square's side. With origin (0, 0) and radius 100, angle 120 is octant 2 with
    // delta 30: x = 100 * 1.577, giving (157, 0).
    const double delta = inQuarter < 45.0 ? inQuarter : 90.0 - inQuarter;
    const double t = std::tan(delta * degree);
    const double r = radius;
    const double left = origin.x();
    const double top = origin.y();
    const double right = left + 2 * r;
    const double bottom = top + 2 * r;
    double x = 0;
    double y = 0;
    switch (octant) {
    case 0:
        x = left, y = top + r * (1 - t);
        break;
    case 1:
        x = left + r * (1 - t), y = top;
        break;
    case 2:
        x = left + r * (1 + t), y = top;
        break;
    case 3:
        x = right, y = top + r * (1 - t);
        break;
    case 4:
        x = right, y = top + r * (1 + t);
        break;
    case 5:
        x = right - r * (1 - t), y = bottom;
        break;
    case 6:
        x = right - r * (1 + t), y = bottom;
        break;
    // Octant 7; a tiny negative angle that rounds up to 360 also lands here, with t = 0, and gives
    // the same point as angle 0.
    default:
        x = left, y = top + r * (1 + t);
        break;
    }
    return QPoint(toPixel(x), toPixel(y));
}

namespace {

// Counter-clockwise painter angle (degrees from 3 o'clock) of a point seen from the centre.
double painterAngle(QPoint centre, QPoint point) {
    // Screen y grows downward, so it is subtracted the other way round to make angles
    // counter-clockwise.
    double angle = std::atan2(double(centre.y() - point.y()), double(point.x() - centre.x()));
    angle /= degree;
    return angle < 0 ? angle + 360.0 : angle;
}

} // namespace

std::optional<SectorArc> sectorArc(QPoint origin, int radius, double start, double end) {
    // Must come before the reduction below, which would turn a whole day's 360 into 0.
    if (end - start >= 360.0)
        return SectorArc{true, 0, 0};
    if (start == end)
        return std::nullopt;
    const QPoint centre = origin + QPoint(radius, radius);
    const QPoint from = rayPoint(origin, radius, start);
    const QPoint to = rayPoint(origin, radius, end);
    // A slice over midnight has its end below its start: 22:00 to 6:00 is 600 to 360, and -240
    // becomes 120 degrees.
    double span = std::fmod(end - start, 360.0);
    if (span < 0)
        span += 360.0;
    if (from == to) {
        // Both rays land on the same pixel: a sliver shows nothing, a slice just short of
        // the whole day shows as the whole circle.
        if (span > 180.0)
            return SectorArc{true, 0, 0};
        return std::nullopt;
    }
    // The painter runs counter-clockwise from the end ray to the start ray.
    const double qtStart = painterAngle(centre, to);
    // For 0:00 to 6:00 with radius 100, the end ray points left (180) and the start ray down
    // (270): start 180, span 90, passed on as 2880 and 1440 sixteenths.
    double qtSpan = painterAngle(centre, from) - qtStart;
    if (qtSpan <= 0)
        qtSpan += 360.0;
    return SectorArc{false, int(std::lround(qtStart * 16)), int(std::lround(qtSpan * 16))};
}

std::optional<AngleSpan> anglesReaching(QPoint origin, int radius, const QRect& area) {
    // Two pixels of slack take in the outline's width and the rounding of the edges.
    const QRect reach = area.adjusted(-2, -2, 2, 2);
    if (!reach.intersects(QRect(origin, QSize(2 * radius + 1, 2 * radius + 1))))
        return std::nullopt;
    const QPoint centre = origin + QPoint(radius, radius);
    if (reach.contains(centre))
        return AngleSpan{};
    // Seen from the centre, a rectangle that leaves it out spans less than a half turn,
    // between two of its corners; measure them from the rectangle's middle.
    const double middle = painterAngle(centre, reach.center());
    double low = 0;
    double high = 0;
    // Taken as x + width because QRect::right() is one pixel less.
    const int right = reach.x() + reach.width();
    const int bottom = reach.y() + reach.height();
    for (const QPoint corner : {reach.topLeft(), QPoint(right, reach.y()),
                                QPoint(reach.x(), bottom), QPoint(right, bottom)}) {
        // Folds the difference into -180 up to 180, so corners on both sides of 3 o'clock compare
        // correctly: 350 against a middle of 10 gives -20, not 340.
        const double delta =
            std::fmod(painterAngle(centre, corner) - middle + 540.0, 360.0) - 180.0;
        low = std::min(low, delta);
        high = std::max(high, delta);
    }
    // The start may be negative or above 360; sliceMeets reduces it.
    return AngleSpan{middle + low, high - low};
}

bool sliceMeets(const SectorArc& arc, const AngleSpan& angles) {
    if (arc.fullCircle || angles.span >= 360.0)
        return true;
    const auto turn = [](double angle) {
        return std::fmod(std::fmod(angle, 360.0) + 360.0, 360.0);
    };
    const double start = arc.qtStart16 / 16.0;
    // Two arcs overlap when either one's start lies within the other. An arc from 350 over 20
    // degrees meets a span starting at 5, since 5 - 350 turns into 15.
    return turn(angles.start - start) <= arc.qtSpan16 / 16.0 ||
           turn(start - angles.start) <= angles.span;
}

QLine tickLine(QPoint origin, int radius, int tickLength, double angle) {
    const double c = std::cos(angle * degree);
    const double s = std::sin(angle * degree);
    const double r = radius;
    const double outer = radius + tickLength;
    return QLine(toPixel(r - r * c + origin.x()), toPixel(r - r * s + origin.y()),
                 toPixel(r - outer * c + origin.x()), toPixel(r - outer * s + origin.y()));
}

double tickAngle(int startAngle, int index, int count) {
    return startAngle + index * (360.0 / count);
}

double midAngle(double start, double end) {
    double span = end - start;
    if (span < 0)
        span += 360.0;
    return start + span / 2.0;
}

bool labelsHit(const QRect& a, const QRect& b) {
    const int aRight = a.x() + a.width();
    const int aBottom = a.y() + a.height();
    const int bRight = b.x() + b.width();
    const int bBottom = b.y() + b.height();
    // Right and bottom edges are exclusive, so labels that merely touch do not hit.
    const bool horizontal =
        (a.x() >= b.x() && a.x() < bRight) || (aRight > b.x() && aRight < bRight);
    const bool vertical =
        (a.y() >= b.y() && a.y() < bBottom) || (aBottom > b.y() && aBottom < bBottom);
    return horizontal && vertical;
}

namespace {

// Searches only the first count labels, those already settled, and returns the lowest index hit or
// -1.
int firstHit(const std::vector<PlacedItemLabel>& placed, std::size_t count, const QRect& rect) {
    for (std::size_t j = 0; j < count; ++j) {
        if (labelsHit(rect, placed[j].rect))
            return int(j);
    }
    return -1;
}

// Keeps a painted label inside the graph (parent coordinates, then back to the image).
QPoint clampIntoGraph(const QRect& rect, QSize graphSize, QPoint graphPos) {
    int left = std::max(rect.x() + graphPos.x(), 0);
    int top = std::max(rect.y() + graphPos.y(), 0);
    if (left < graphPos.x())
        left = graphPos.x();
    else if (left + rect.width() > graphPos.x() + graphSize.width())
        left = graphPos.x() + graphSize.width() - rect.width();
    if (top < graphPos.y())
        top = graphPos.y();
    else if (top + rect.height() > graphPos.y() + graphSize.height())
        top = graphPos.y() + graphSize.height() - rect.height();
    return QPoint(left - graphPos.x(), top - graphPos.y());
}

} // namespace

std::vector<PlacedItemLabel> placeItemLabels(const std::vector<ItemLabelInput>& labels,
                                             QSize graphSize, QPoint graphPos, int radius,
                                             int maxMoves) {
    const QPoint origin = circleOrigin(graphSize, radius);
    const double r = radius;
    std::vector<PlacedItemLabel> placed;
    placed.reserve(labels.size());
    for (const ItemLabelInput& label : labels) {
        const int w = label.textSize.width();
        const int h = label.textSize.height();
        const double mid = label.midAngle * degree;
        // On the ray at 90 degrees with radius 100, a 40 x 12 text starts at x = 100 - 20 = 80 and
        // y = 100 - 50 - 6 = 44.
        const int x = toPixel(r - std::cos(mid) * (r * 0.5) - w / 2);
        const int y = toPixel(r - std::sin(mid) * (r * 0.5) - h / 2);
        const QRect rect(origin.x() + x, origin.y() + y, w, h);
        placed.push_back({rect, rect.topLeft()});
    }

    // Labels settle in input order: the first keeps its place and each later one gives way to
    // those before it.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        QRect& rect = placed[i].rect;
        const double mid = labels[i].midAngle * degree;
        const double s = std::sin(mid);
        const double c = std::cos(mid);
        int hit = firstHit(placed, i, rect);
        for (int move = 0; hit >= 0 && move < maxMoves; ++move) {
            // Slide along the middle ray until the label stacks one pixel beyond label j.
            const int k = placed[std::size_t(hit)].topLeft.y() - origin.y();
            const int w = rect.width();
            const int h = rect.height();
            // Solves for the distance that puts the top at k - h - 1 in the upper half, or k + h +
            // 1 in the lower. With r = 100, k = 44, h = 12 and s = 1, d is 69 and the top 31. On a
            // nearly level ray d becomes huge or infinite, which toPixel bounds.
            const double d = s >= 0 ? (r - k + h + 1) / s : -(k - r + h + 1) / s;
            const int x = toPixel(r - c * d - w / 2);
            const int y = toPixel(r - s * d);
            rect = QRect(origin.x() + x, origin.y() + y, w, h);
            // The new place may hit another earlier label; once maxMoves is used up, an overlap is
            // left standing.
            hit = firstHit(placed, i, rect);
        }
        // Only the painted position is clamped. Later labels are tested against the unclamped
        // rect, but stack from this topLeft.
        placed[i].topLeft = clampIntoGraph(rect, graphSize, graphPos);
    }
    return placed;
}

QPoint hourLabelTopLeft(QSize graphSize, int radius, int firstHeight, double angle,
                        QSize textSize) {
    const int w = textSize.width();
    const int h = textSize.height();
    const double dist = firstHeight / 2 + radius + 2;
    // Counter-clockwise degrees from 3 o'clock, not reduced. The cases below rely on angles from
    // 270 to below 630: midnight 270 gives 270, noon 450 gives 90.
    const double phi = 540.0 - angle;
    const double sinPhi = std::sin(phi * degree);
    const double cosPhi = std::cos(phi * degree);
    double x = 0;
    double y = 0;
    if (phi == 90.0) {
        x = -(w / 2);
        y = dist * sinPhi + h;
    } else if (phi == 270.0) {
        x = -(w / 2);
        y = dist * sinPhi;
    } else if (phi > 90.0 && phi < 270.0) {
        // In the left half the text ends at the ray's point, in the right half it starts there.
        // The sine term slides it from wholly above the point near the top, through centred at the
        // sides, to wholly below near the bottom.
        x = dist * cosPhi - w;
        y = dist * sinPhi + h / 2 + sinPhi * (h / 2);
    } else {
        x = dist * cosPhi;
        y = dist * sinPhi + h / 2 + sinPhi * (h / 2);
    }
    // y was computed upward from the centre, hence the subtraction.
    return QPoint(graphSize.width() / 2 + toPixel(x), graphSize.height() / 2 - toPixel(y));
}

QPoint timeMarkTopLeft(QSize graphSize, int radius, int gap, int markSize, double angle) {
    const double g = radius + gap;
    const double a = angle * degree;
    // Graph side 280, radius 100, gap 10, mark 8 and angle 0 give (140 - 110 - 4, 140 - 4) = (26,
    // 136).
    return QPoint(toPixel(graphSize.width() / 2 - g * std::cos(a) - markSize / 2),
                  toPixel(graphSize.height() / 2 - g * std::sin(a) - markSize / 2));
}

} // namespace pie_geometry
