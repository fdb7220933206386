#include "alarm_popup_texts.h"

#include "display_language.h"
#include "schedule_frame.h"

QString alarmMessageText(int language, int remainingMinutes) {
    if (effectiveLanguage(language) == kLanguageEnglish) {
        if (remainingMinutes == 0)
            return QStringLiteral("Time to end the schedule.");
        return QStringLiteral("Time before ") + QString::number(remainingMinutes) +
               QStringLiteral("[min] before the end of schedule.");
    }
    if (remainingMinutes == 0)
        return QStringLiteral("終了時間になりました。");
    return QStringLiteral("終了時間、") + QString::number(remainingMinutes) +
           QStringLiteral("分前になりました。");
}

QString alarmItemTimeText(const ScheduleFrame* item) {
    if (!item)
        return QString();
    const auto clock = [](const ScheduleTime& time) {
        return time.clockForm().formatTime(QLatin1Char(':'), true, true);
    };
    return clock(item->start()) + QStringLiteral("～ ") + clock(item->end());
}
