// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeline_geometry.h"

#include "graph_math.h"

namespace timeline_geometry {

using graph_math::toPixel;

// Computed in doubles: 18:00 gives 0.75, and an unwrapped 25:00 gives about 1.042, which barSpan
// brings back onto the axis.
double fraction(int hour, int minute) {
    return (60.0 * hour + minute) / 1440.0;
}

BarSpan barSpan(int startHour, int startMinute, int endHour, int endMinute, bool zeroDuration) {
    BarSpan span;
    span.start = fraction(startHour, startMinute);
    // A start of exactly 24:00 becomes 0, the top of the axis. One day at most is taken off, so
    // the start must lie before 48:00.
    if (span.start >= 1.0)
        span.start -= 1.0;
    // Decided before the end is worked out: at 24:00 the start wraps to 0 while an end of 1.0 is
    // kept, which would turn an empty frame into a bar over the whole day.
    if (zeroDuration) {
        span.end = span.start;
        return span;
    }
    // From 23:00 to 25:00 the start is 0.958 and the end wraps from 1.042 to 0.042. An end below
    // the start is what marks a frame that passes midnight.
    span.end = fraction(endHour, endMinute);
    // A frame ending exactly at 24:00 keeps the bottom end of the axis.
    if (span.end > 1.0)
        span.end -= 1.0;
    return span;
}

int barsLeft(const Axis& axis) {
    return axis.origin.x() + axis.width + axis.barGap;
}

namespace {

QRect barRect(const Axis& axis, double from, double to) {
    const int x0 = barsLeft(axis);
    const int top = toPixel(axis.origin.y() + from * axis.length);
    const int bottom = toPixel(axis.origin.y() + to * axis.length);
    // QRect counts its corner points as inside, hence the two subtractions. With the default axis
    // 0.25 to 0.5 gives rows 110 to 209, height 100; equal ends give height 0.
    return QRect(QPoint(x0, top), QPoint(x0 + axis.barWidth - 1, bottom - 1));
}

} // namespace

std::vector<QRect> barRects(const Axis& axis, const BarSpan& span) {
    if (span.start <= span.end)
        return {barRect(axis, span.start, span.end)};
    return {barRect(axis, span.start, 1.0), barRect(axis, 0.0, span.end)};
}

int gridOffset(int length, int index, int count) {
    return toPixel(index * (double(length) / count));
}

double labelMiddle(const BarSpan& span) {
    // A span from 0.9 to 0.2 has a lower part of 0.1, so its label is centred at 0.95.
    const double half =
        span.start > span.end ? (1.0 - span.start) / 2 : (span.end - span.start) / 2;
    return span.start + half;
}

bool labelsHit(const QRect& a, const QRect& b) {
    const int aRight = a.x() + a.width();
    const int aBottom = a.y() + a.height();
    const int left = b.x() - 4;
    const int right = b.x() + b.width() + 10;
    const int top = b.y() - 10;
    const int bottom = b.y() + b.height() + 4;
    const bool horizontal = (a.x() >= left && a.x() < right) || (aRight > left && aRight < right);
    const bool vertical = (a.y() >= top && a.y() < bottom) || (aBottom > top && aBottom < bottom);
    return horizontal && vertical;
}

namespace {

// Searches only the first `count` rectangles, so a label is tested against those before it and not
// against itself.
int firstHit(const std::vector<QRect>& rects, std::size_t count, const QRect& rect) {
    for (std::size_t j = 0; j < count; ++j) {
        if (labelsHit(rect, rects[j]))
            return int(j);
    }
    return -1;
}

} // namespace

std::vector<QRect> placeItemLabels(const Axis& axis, const std::vector<BarSpan>& spans,
                                   const std::vector<QSize>& textSizes, int graphWidth,
                                   int labelIndent, int labelShift, int maxMoves) {
    const int left = barsLeft(axis) + labelIndent;
    std::vector<QRect> rects;
    rects.reserve(spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
        // Sizes are matched to spans by index, so textSizes needs at least as many entries as
        // spans.
        const QSize size = textSizes[i];
        const int top =
            toPixel(labelMiddle(spans[i]) * axis.length + axis.origin.y() - size.height() / 2);
        rects.emplace_back(left, top, size.width(), size.height());
    }
    // Labels are settled in order; once passed, a rectangle does not move again, so later ones can
    // rely on it.
    for (std::size_t i = 0; i < rects.size(); ++i) {
        QRect& rect = rects[i];
        int hit = firstHit(rects, i, rect);
        for (int move = 0; hit >= 0 && move < maxMoves; ++move) {
            const QRect& other = rects[std::size_t(hit)];
            // Clears the widened right edge used by labelsHit by labelShift pixels. A move can run
            // into another earlier label, so the search is repeated.
            const int newLeft = other.x() + other.width() + labelShift + 10;
            // Only a move that keeps the whole name inside the graph is taken.
            if (newLeft + rect.width() <= graphWidth)
                rect.moveLeft(newLeft);
            hit = firstHit(rects, i, rect);
        }
    }
    return rects;
}

QPoint hourLabelTopLeft(const Axis& axis, double fraction, int firstHeight) {
    return QPoint(10, toPixel(axis.origin.y() + axis.length * fraction - firstHeight / 2));
}

QPoint timeMarkTopLeft(const Axis& axis, int gap, int markSize, double fraction) {
    return QPoint(axis.origin.x() + axis.barGap + axis.width + gap,
                  toPixel(axis.origin.y() + axis.length * fraction - markSize / 2));
}

} // namespace timeline_geometry
