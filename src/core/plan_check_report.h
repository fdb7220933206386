// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plan_check.h"

#include <QString>

class DayPlan;

// What tdmk check prints for `plan`, and what the window tells after an import that does not
// pass the check: a line per frame (only the frames with a gap or an overlap when
// `problemsOnly`), the total and whether the day is consistent. In the interface language
// where one is installed (tdmk installs none, so it prints English).
QString planCheckReport(const DayPlan& plan, const PlanCheckResult& result, bool problemsOnly);

// No gap, no overlap and at most 24 hours in all.
inline bool isConsistent(const PlanCheckResult& result) {
    return result.problems == 0 && !result.overTotal;
}
