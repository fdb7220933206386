// SPDX-License-Identifier: GPL-3.0-or-later
#include "conflict_blink_cells.h"

#include "day_plan.h"

namespace {
// Pairs an edge of frame i with the edge it meets in the neighbouring frame, asking the plan for
// the neighbours: code 2 gives the end of i and the start of the next.
constexpr int startColumn = 1;
constexpr int endColumn = 3;
} // namespace

QList<BlinkCell> conflictBlinkCells(const DayPlan& plan, int i, int code) {
    const int prev = plan.previousIndex(i);
    const int next = plan.nextIndex(i);
    switch (code) {
    case 1:
    case 4:
        return {{i, startColumn}, {prev, endColumn}};
    case 2:
    case 5:
        return {{i, endColumn}, {next, startColumn}};
    case 3:
    case 6:
    case 7:
    case 8:
        return {{i, startColumn}, {i, endColumn}, {prev, endColumn}, {next, startColumn}};
    default:
        return {};
    }
}
