// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_points_due.h"

#include "alarm_settings.h"
#include "day_plan.h"

#include <algorithm>
#include <set>

QList<AlarmPointDue> alarmPointsDue(const DayPlan& plan, const AlarmSettings& config,
                                    const QDateTime& after, const QDateTime& upTo) {
    QList<AlarmPointDue> result;
    if (!after.isValid() || !upTo.isValid() || upTo <= after)
        return result;
    std::set<int> leads; // ascending, each lead once
    for (int i = 0; i < config.pointCount(); ++i) {
        if (config.leadMinutes(i) >= 0 && config.isPointEnabled(i))
            leads.insert(config.leadMinutes(i));
    }
    // An item that started the day before may end after `after`.
    for (QDate day = after.date().addDays(-1); day <= upTo.date(); day = day.addDays(1)) {
        const QDateTime midnight(day, QTime(0, 0), after.timeSpec());
        for (int f = 0; f < plan.count(); ++f) {
            const ScheduleFrame* frame = plan.item(f);
            if (!frame || !frame->isUsed())
                continue;
            ScheduleTime end = frame->end();
            end.setSecond(0);
            const QDateTime endAt = midnight.addSecs(end.totalSeconds());
            const int duration = frame->duration().totalSeconds();
            for (const int lead : leads) {
                const QDateTime due = endAt.addSecs(-60 * qint64(lead));
                if (lead * 60 < duration && due > after && due <= upTo)
                    result.append({frame->name(), end.clockForm(), lead, due});
            }
        }
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const AlarmPointDue& a, const AlarmPointDue& b) { return a.due < b.due; });
    return result;
}
