// SPDX-License-Identifier: GPL-3.0-or-later
#include "hls_color.h"

#include <gtest/gtest.h>

namespace {

// Checks how HlsColor splits a packed colour and converts it to hue, luminance and saturation. Red
// sits in the low byte, so 0x0000FF is red and 0xFF0000 is blue. The three HLS values run to 240
// rather than 255 or 360, and greys, which have no hue, report 160.
TEST(HlsColor, SplitsAndConvertsToHls) {
    struct Case {
        const char* what;
        quint32 color;
        int red, green, blue, hue, luminance, saturation;
    };
    const Case cases[] = {
        {"red", 0x0000FF, 255, 0, 0, 0, 120, 240},
        {"green", 0x00FF00, 0, 255, 0, 80, 120, 240},
        {"blue", 0xFF0000, 0, 0, 255, 160, 120, 240},
        {"yellow", 0x00FFFF, 255, 255, 0, 40, 120, 240},
        {"white", 0xFFFFFF, 255, 255, 255, 160, 240, 0},
        {"black", 0x000000, 0, 0, 0, 160, 0, 0},
        {"grey", 0x808080, 128, 128, 128, 160, 120, 0},
        {"silver", 0xC0C0C0, 192, 192, 192, 160, 181, 0},
        {"money green", 0xC0DCC0, 192, 220, 192, 80, 194, 69},
        {"navy", 0x800000, 0, 0, 128, 160, 60, 240},
    };
    // Luminance is the midpoint of the largest and smallest channel, scaled to 240 and rounded:
    // money green gives (220 + 192) / 2 = 206, and 206 / 255 * 240 is about 194.
    for (const Case& c : cases) {
        const HlsColor rgb(c.color);
        EXPECT_EQ(rgb.color(), c.color) << c.what;
        EXPECT_EQ(rgb.red(), c.red) << c.what;
        EXPECT_EQ(rgb.green(), c.green) << c.what;
        EXPECT_EQ(rgb.blue(), c.blue) << c.what;
        EXPECT_EQ(rgb.hue(), c.hue) << c.what;
        EXPECT_EQ(rgb.luminance(), c.luminance) << c.what;
        EXPECT_EQ(rgb.saturation(), c.saturation) << c.what;
    }
}

TEST(HlsColor, SetColorRecomputes) {
    HlsColor rgb(0xFFFFFF);
    // White has hue 160 and saturation 0, so values left over from the constructor would fail
    // below.
    rgb.setColor(0x0000FF);
    EXPECT_EQ(rgb.red(), 255);
    EXPECT_EQ(rgb.hue(), 0);
    EXPECT_EQ(rgb.saturation(), 240);
}

} // namespace
