// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_frame.h"

#include <QList>
#include <QStringList>

class DayPlan;

// What the plan check found at frame i (check code `code`), naming the items and times:
// one line per overlap or gap on either side of it, in the interface language.
QStringList conflictDetails(const DayPlan& plan, int i, int code);

// Whether the day has a gap after some frame, which a free item can fill.
bool hasGap(const DayPlan& plan);
// Whether some frame runs past the start of the frame after it.
bool hasEndOverlap(const DayPlan& plan);

// The frames, in list order, with a free item ("自由", white) after every frame that
// leaves a gap before the next one.
QList<ScheduleFrame> framesWithGapsFilled(const DayPlan& plan);
// The frames, in list order, each ending where the next starts when it ran past that start.
QList<ScheduleFrame> framesWithOverlapsEnded(const DayPlan& plan);
