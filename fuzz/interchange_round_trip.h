// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_schedule.h"

// Traps unless two readings of a day hold the same title and frames.
inline void trapUnlessSameDay(const DaySchedule& a, const DaySchedule& b, bool withTitle) {
    if ((withTitle && a.title != b.title) || a.frames != b.frames)
        __builtin_trap();
}
