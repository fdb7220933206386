// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

// Pixel conversions shared by the graph geometry.
namespace graph_math {

inline constexpr double degree = 3.14159265358979323846 / 180.0;

// A computed coordinate truncated toward zero; values far outside any picture (a label
// pushed along a nearly horizontal ray) are held at a large finite bound first.
inline int toPixel(double value) {
    constexpr double bound = 1.0e6;
    if (std::isnan(value))
        return 0;
    if (value > bound)
        return int(bound);
    if (value < -bound)
        return -int(bound);
    return int(value);
}

} // namespace graph_math
