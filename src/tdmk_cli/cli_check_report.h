// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plan_check.h"

#include <QString>

class DayPlan;

namespace cli {

// What tdmk check prints for `plan`: a line per frame (only the frames with a gap or an
// overlap when `problemsOnly`), the total and whether the day is consistent.
QString checkReport(const DayPlan& plan, const PlanCheckResult& result, bool problemsOnly);

// No gap, no overlap and at most 24 hours in all.
inline bool isConsistent(const PlanCheckResult& result) {
    return result.problems == 0 && !result.overTotal;
}

} // namespace cli
