// SPDX-License-Identifier: GPL-3.0-or-later
#include "label_text_color.h"

// Picks black or white from hue 150 up, white or the font colour below.
LabelTextColor labelTextColor(int hue, int luminance) {
    if (hue >= 150)
        return luminance >= 150 ? LabelTextColor::Black : LabelTextColor::White;
    return luminance < 80 ? LabelTextColor::White : LabelTextColor::FontColor;
}
