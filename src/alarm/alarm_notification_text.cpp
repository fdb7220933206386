// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_notification_text.h"

#include "alarm_popup_texts.h"

#include <QCoreApplication>

namespace {

// Texts of this file, translated under one context.
struct AlarmNotification {
    Q_DECLARE_TR_FUNCTIONS(AlarmNotification)
};

} // namespace

// Works from the content alone and keeps nothing; the texts come out in the language installed at
// the time of the call.
AlarmNotificationText alarmNotificationText(const AlarmPopupContent& content) {
    const ScheduleFrame& item = content.currentItem;
    AlarmNotificationText text;
    // Zero or fewer minutes count as ended: with 5 the summary reads "5 min left", with 0 "has
    // ended".
    text.summary = content.remainingMinutes > 0
                       ? AlarmNotification::tr("%1: %2 min left")
                             .arg(item.name())
                             .arg(content.remainingMinutes)
                       : AlarmNotification::tr("%1 has ended").arg(item.name());
    text.body = alarmItemTimeText(&item);
    // Without a next item the body stays a single line.
    if (content.nextItem)
        text.body += QLatin1Char('\n') +
                     AlarmNotification::tr("Next: %1 (%2)")
                         .arg(content.nextItem->name(), alarmItemTimeText(&*content.nextItem));
    return text;
}
