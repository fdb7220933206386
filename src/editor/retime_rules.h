// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class DayPlan;

// The five retiming commands of scheduling mode: a frame's start or end is moved onto its
// neighbour's boundary. The first frame's previous is the last one and the last frame's
// next is the first.
namespace retime_rules {

enum Kind : int {
    StartFromPreviousKeepDuration = 0,
    StartFromPreviousKeepEnd = 1,
    EndToNextKeepDuration = 2,
    EndToNextKeepStart = 3,
    BothToNeighbours = 4,
};

// The list column a retime is logged under: Start Time for kinds 0 and 1, else End Time.
int loggedColumn(int kind);

// Retimes frame a of the plan; false (nothing changes) when a is not a frame of the plan or
// the kind is unknown.
bool retime(DayPlan& plan, int kind, int a);

} // namespace retime_rules
