// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which text colour keeps an item name readable on a frame's colour, chosen from the
// colour's hue and luminance on the 0..240 scale (greys, black and white have hue 160).
enum class LabelTextColor { Black, White, FontColor };

LabelTextColor labelTextColor(int hue, int luminance);
