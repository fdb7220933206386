// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_frame.h"

#include <QList>

#include <optional>

class DayPlan;

// The day's frames, in list order, with `added` put in at its start time: the time it
// covers is taken from the frames there. The frame running at its start ends then and goes
// on after it when it lasted longer; frames wholly covered go. A day without gaps stays
// without gaps. Nothing when the result would not fit in the plan's slots or `added`
// lasts no time or longer than a day.
std::optional<QList<ScheduleFrame>> framesWithInserted(const DayPlan& plan,
                                                       const ScheduleFrame& added);
