// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_schedule.h"

#include <QString>
#include <QStringList>

// A day read from another program made to fit the program's limits, on request and never
// silently: every change is told in a note naming the frame.
namespace interchange {

struct DayFitting {
    // Items, memos and the title over their limits are cut to them.
    bool cutTexts = false;
    // The name given to a frame without one; empty: such a frame stays an error.
    QString untitledName;
    // Over the 50 frames of a day: the first 50 are kept and the others told.
    bool keepFirstFrames = false;
};

// Applies `fitting` to `day`; a line per change goes to `notes`.
void fitDay(DaySchedule& day, const DayFitting& fitting, QStringList& notes);

} // namespace interchange
