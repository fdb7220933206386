/*
 * Holds the day paths behind an index check. Copying takes over empty days too, but an empty
 * auto-open file leaves the present one in place.
 */
#include "week_sch_config.h"

QString JWeekSchConfig::dayFile(int i) const {
    return i >= 0 && i < DayCount ? dayFile_[i] : QString();
}

void JWeekSchConfig::setDayFile(int i, const QString& path) {
    if (i >= 0 && i < DayCount)
        dayFile_[i] = path;
}

void JWeekSchConfig::copyFrom(const JWeekSchConfig& other) {
    if (&other == this)
        return;
    autoOpen_ = other.autoOpen_;
    if (!other.autoOpenFile_.isEmpty())
        autoOpenFile_ = other.autoOpenFile_;
    for (int i = 0; i < DayCount; ++i)
        dayFile_[i] = other.dayFile_[i];
}
