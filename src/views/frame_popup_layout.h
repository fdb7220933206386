// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Row layout of the frame pop-up: each row is as high as its value (lines × line height,
// six lines at most when the text has seven or more, one line when it has none, and never
// more than 150 px) or its one-line label, whichever is higher.
struct FramePopupLayout {
    int valueHeight[3] = {0, 0, 0};
    int rowTop[3] = {0, 0, 0};
    int height = 0;
};

int framePopupValueHeight(int lines, int lineHeight);
FramePopupLayout framePopupLayout(const int lines[3], int lineHeight);
