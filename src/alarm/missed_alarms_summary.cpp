// SPDX-License-Identifier: GPL-3.0-or-later
#include "missed_alarms_summary.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// More than this many points are told as a count: the summary must stay readable.
constexpr int kListed = 8;

// Texts of this file, translated under one context.
struct MissedAlarms {
    Q_DECLARE_TR_FUNCTIONS(MissedAlarms)
};

// The item name goes in as it stands, and a lead of 0 selects the past-tense text for the end
// itself. A lead of 5 gives "Work: 5 min before its end at 10:30".
QString pointText(const AlarmPointDue& point) {
    const QString end = point.itemEnd.formatTime(QLatin1Char(':'), true, true);
    if (point.leadMinutes == 0)
        return MissedAlarms::tr("%1 ended at %2").arg(point.item, end);
    return MissedAlarms::tr("%1: %2 min before its end at %3")
        .arg(point.item)
        .arg(point.leadMinutes)
        .arg(end);
}

} // namespace

QString missedAlarmsSummary(const QList<AlarmPointDue>& missed, MissedAlarmsCause cause) {
    // Without this return an empty list would yield a heading with nothing after it.
    if (missed.isEmpty())
        return QString();
    QStringList parts;
    for (qsizetype i = 0; i < missed.size() && i < kListed; ++i)
        parts.append(pointText(missed[i]));
    // Ten points give eight texts and "and 2 more"; exactly eight give no such tail.
    if (missed.size() > kListed)
        parts.append(MissedAlarms::tr("and %1 more").arg(missed.size() - kListed));
    const QString list = parts.join(QStringLiteral("; "));
    switch (cause) {
    case MissedAlarmsCause::Sleep:
        return MissedAlarms::tr("While the computer slept: %1").arg(list);
    case MissedAlarmsCause::DaylightSaving:
        return MissedAlarms::tr("Skipped by the change to daylight saving time: %1").arg(list);
    // Leaves the switch for the return below it, so a value outside the enum also gets a text.
    case MissedAlarmsCause::ClockJump:
        break;
    }
    return MissedAlarms::tr("Skipped when the clock moved ahead: %1").arg(list);
}
