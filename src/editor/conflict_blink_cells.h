// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class DayPlan;

// The time cells that flash while the conflict dialog names a problem of frame i.
struct BlinkCell {
    int frameIndex = -1;
    int column = -1; // 1 Start Time or 3 End Time

    friend bool operator==(const BlinkCell&, const BlinkCell&) = default;
};

// Start-side codes (1, 4) flash the frame's start and the previous end; end-side codes
// (2, 5) the frame's end and the next start; two-sided codes (3, 6, 7, 8) all four; any
// other code none.
QList<BlinkCell> conflictBlinkCells(const DayPlan& plan, int i, int code);
