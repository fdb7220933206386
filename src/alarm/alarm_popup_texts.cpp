// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_popup_texts.h"

#include "schedule_frame.h"
#include <QCoreApplication>

// Turns a minute count and a schedule item into the translated lines of the pop-up. Both functions
// only format their argument and keep no state.
QString alarmMessageText(int remainingMinutes) {
    if (remainingMinutes == 0)
        return QCoreApplication::translate("AlarmPopup", "Time to end the schedule.");
    return QCoreApplication::translate("AlarmPopup",
                                       "Time before %1[min] before the end of schedule.")
        .arg(remainingMinutes);
}

QString alarmItemTimeText(const ScheduleFrame* item) {
    if (!item)
        return QString();
    const auto clock = [](const ScheduleTime& time) {
        return time.clockForm().formatTime(QLatin1Char(':'), true, true);
    };
    // The whole pattern is translated, so a language can change the dash and the spacing as well.
    return QCoreApplication::translate("AlarmPopup", "%1 – %2")
        .arg(clock(item->start()), clock(item->end()));
}
