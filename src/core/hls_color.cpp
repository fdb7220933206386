// SPDX-License-Identifier: GPL-3.0-or-later
#include "hls_color.h"

#include <algorithm>

namespace {

constexpr int kRgbMax = 255;
constexpr int kHlsMax = HlsColor::kHlsMax;
// 240 * 2 / 3 = 160, which is also the hue of pure blue; a grey is told apart by its saturation of
// 0.
constexpr int kUndefinedHue = kHlsMax * 2 / 3;

} // namespace

// Integer RGB-to-HLS conversion with rounding, as the desktop's colour dialogs compute it.
void HlsColor::setColor(quint32 color) {
    m_color = color;
    m_red = quint8(color & 0xFF);
    m_green = quint8((color >> 8) & 0xFF);
    m_blue = quint8((color >> 16) & 0xFF);

    const int r = m_red;
    const int g = m_green;
    const int b = m_blue;
    const int cMax = std::max({r, g, b});
    const int cMin = std::min({r, g, b});
    const int sum = cMax + cMin;
    const int range = cMax - cMin;

    // Adding kRgbMax, half the divisor, rounds to nearest: pure red has sum 255, giving (61200 +
    // 255) / 510 = 120.
    const int l = (sum * kHlsMax + kRgbMax) / (2 * kRgbMax);
    int h = kUndefinedHue;
    int s = 0;
    if (range != 0) {
        // With range non-zero, sum lies in 1..509, so neither divisor can be zero.
        if (l <= kHlsMax / 2)
            s = (range * kHlsMax + sum / 2) / sum;
        else
            s = (range * kHlsMax + (2 * kRgbMax - sum) / 2) / (2 * kRgbMax - sum);

        // Each delta is 0..40, and 0 for the largest channel. For 0x0080FF the green delta is 20
        // and the blue one 40, so the hue is 40 - 20 = 20.
        const int rDelta = ((cMax - r) * (kHlsMax / 6) + range / 2) / range;
        const int gDelta = ((cMax - g) * (kHlsMax / 6) + range / 2) / range;
        const int bDelta = ((cMax - b) * (kHlsMax / 6) + range / 2) / range;
        if (r == cMax)
            h = bDelta - gDelta;
        else if (g == cMax)
            h = kHlsMax / 3 + rDelta - bDelta;
        else
            h = 2 * kHlsMax / 3 + gDelta - rDelta;
        // Happens in the red branch when blue exceeds green: 0x8000FF gives 20 - 40 = -20, which
        // wraps to 220.
        if (h < 0)
            h += kHlsMax;
        if (h > kHlsMax)
            h -= kHlsMax;
    }
    m_hue = quint16(h);
    m_luminance = quint16(l);
    m_saturation = quint16(s);
}
