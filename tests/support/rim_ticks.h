// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pie_graph.h"

#include <QImage>
#include <QList>

#include <cmath>

// The eight ticks every owner puts on a pie's rim (from 90°, every 45°), read back from
// the pie's picture at the places the ticks must stand, 5 px outside the circle.
namespace rim_ticks {

inline bool isDark(const QImage& image, int x, int y) {
    return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128;
}

// The point `outside` px beyond the rim at a pie angle (0° left, 90° top, as the pie turns).
inline QPoint beyondRim(const PieGraph& pie, double angle, int outside) {
    const double rad = angle * 3.14159265358979323846 / 180.0;
    const QPoint centre = pie.circleOrigin() + QPoint(pie.radius(), pie.radius());
    const double rho = pie.radius() + outside;
    return QPoint(int(std::lround(centre.x() - rho * std::cos(rad))),
                  int(std::lround(centre.y() - rho * std::sin(rad))));
}

// How many dark pixels cross each tick halfway along it. The ticks at the quarters are
// measured across; a slanted one-pixel line has no clean cross-section, so a slanted tick
// counts 1 when a pixel next to its middle is dark.
inline QList<int> widths(const PieGraph& pie) {
    const QImage& image = pie.picture();
    QList<int> result;
    for (int i = 0; i < 8; ++i) {
        const int angle = 90 + 45 * i;
        const QPoint middle = beyondRim(pie, angle, 3);
        int dark = 0;
        if (angle % 90 == 0) {
            const bool upright = angle % 180 == 90;
            for (int step = -4; step <= 4; ++step)
                dark += isDark(image, middle.x() + (upright ? step : 0),
                               middle.y() + (upright ? 0 : step));
        } else {
            for (int dy = -1; dy <= 1 && dark == 0; ++dy)
                for (int dx = -1; dx <= 1 && dark == 0; ++dx)
                    dark = isDark(image, middle.x() + dx, middle.y() + dy) ? 1 : 0;
        }
        result.append(dark);
    }
    return result;
}

// Whether the ring the ticks stand in is clear halfway between them, and beyond their ends.
inline bool clearBesideTicks(const PieGraph& pie) {
    const QImage& image = pie.picture();
    for (int i = 0; i < 8; ++i) {
        const QPoint between = beyondRim(pie, 90 + 45 * i + 22.5, 3);
        const QPoint beyondEnd = beyondRim(pie, 90 + 45 * i, pie.tickLength() + 3);
        if (isDark(image, between.x(), between.y()) || isDark(image, beyondEnd.x(), beyondEnd.y()))
            return false;
    }
    return true;
}

} // namespace rim_ticks
