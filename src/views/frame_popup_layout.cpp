// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_popup_layout.h"

#include <algorithm>

// Computes the pop-up's rows: framePopupLayout takes each value's limited height from
// framePopupValueHeight and stacks the rows.
int framePopupValueHeight(int lines, int lineHeight) {
    if (lines >= 7)
        lines = 6;
    else if (lines <= 0)
        lines = 1;
    return std::min(lines * lineHeight, 150);
}

FramePopupLayout framePopupLayout(const int lines[3], int lineHeight) {
    FramePopupLayout layout;
    int rowHeight[3];
    for (int row = 0; row < 3; ++row) {
        layout.valueHeight[row] = framePopupValueHeight(lines[row], lineHeight);
        rowHeight[row] = std::max(layout.valueHeight[row], lineHeight);
    }
    layout.rowTop[0] = 4;
    // With a line height of 12 and 1, 1 and 3 lines, the tops are 4, 18 and 32 and the height is
    // 74.
    layout.rowTop[1] = rowHeight[0] + 6;
    layout.rowTop[2] = rowHeight[0] + rowHeight[1] + 8;
    layout.height = rowHeight[0] + rowHeight[1] + rowHeight[2] + 14;
    return layout;
}
