// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_points_due.h"

#include "alarm_settings.h"
#include "day_plan.h"

#include <algorithm>
#include <set>

namespace {

// What the local clock reads, in seconds: daylight saving skips or repeats an hour of it,
// and the points of a skipped hour were passed like any others.
qint64 clockReading(const QDateTime& at) {
    return at.toSecsSinceEpoch() + at.offsetFromUtc();
}

} // namespace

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
        const qint64 midnightReading = QDateTime(day, QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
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
                const qint64 dueReading = midnightReading + end.totalSeconds() - 60 * qint64(lead);
                if (lead * 60 < duration && dueReading > clockReading(after) &&
                    dueReading <= clockReading(upTo))
                    result.append({frame->name(), end.clockForm(), lead, due});
            }
        }
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const AlarmPointDue& a, const AlarmPointDue& b) { return a.due < b.due; });
    return result;
}
