// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_schedule.h"

class DayPlan;

namespace interchange {

// `plan` as a day with every gap the plan check finds after a frame filled by a free frame
// (the new day's "自由", white), so that a day of appointments becomes a whole day.
// Overlaps stay as they are.
DaySchedule withGapsFilled(const DayPlan& plan, const QString& title);

} // namespace interchange
