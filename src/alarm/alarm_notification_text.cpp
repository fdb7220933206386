#include "alarm_notification_text.h"

#include "alarm_popup_texts.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("AlarmNotification", text);
}

} // namespace

AlarmNotificationText alarmNotificationText(const AlarmPopupContent& content) {
    const ScheduleFrame& item = content.currentItem;
    AlarmNotificationText text;
    text.summary = content.remainingMinutes > 0
                       ? tr("%1: %2 min left").arg(item.name()).arg(content.remainingMinutes)
                       : tr("%1 has ended").arg(item.name());
    text.body = alarmItemTimeText(&item);
    if (content.nextItem)
        text.body += QLatin1Char('\n') +
                     tr("Next: %1 (%2)")
                         .arg(content.nextItem->name(), alarmItemTimeText(&*content.nextItem));
    return text;
}
