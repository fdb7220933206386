// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_time.h"

#include <QString>

class ScheduleFrame;

// What a screen reader says for one slice or bar of a graph, in the interface language.
namespace graph_part_names {

// "Work, 09:00 to 17:00, 8 hours".
QString frameName(const ScheduleFrame& frame);
// "Work, 36 hours": a total of a count view, hours not wrapped.
QString totalName(const QString& name, const ScheduleTime& total);
// "8 hours", "1 hour 30 minutes", "45 minutes"; "0 minutes" for nothing.
QString durationText(const ScheduleTime& duration);

} // namespace graph_part_names
