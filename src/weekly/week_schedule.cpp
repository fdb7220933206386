// SPDX-License-Identifier: GPL-3.0-or-later
#include "week_schedule.h"

// Guards the seven day paths against bad indexes and copies one week's settings into another.
QString WeekSchedule::dayFile(int i) const {
    return i >= 0 && i < DayCount ? dayFile_[i] : QString();
}

void WeekSchedule::setDayFile(int i, const QString& path) {
    if (i >= 0 && i < DayCount)
        dayFile_[i] = path;
}

void WeekSchedule::copyFrom(const WeekSchedule& other) {
    if (&other == this)
        return;
    autoOpen_ = other.autoOpen_;
    // The on/off setting is copied regardless, and so are empty day paths, which clear the day
    // here.
    if (!other.autoOpenFile_.isEmpty())
        autoOpenFile_ = other.autoOpenFile_;
    for (int i = 0; i < DayCount; ++i)
        dayFile_[i] = other.dayFile_[i];
}
