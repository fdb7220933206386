// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_time.h"

#include <QDateTime>
#include <QList>
#include <QString>

class AlarmSettings;
class DayPlan;

// One alarm point of one day's occurrence of an item.
struct AlarmPointDue {
    QString item;
    // The item's end, clock form (hours 0-23), seconds dropped.
    ScheduleTime itemEnd;
    int leadMinutes = 0;
    // The moment the point is due: the end of that occurrence minus the lead.
    QDateTime due;

    friend bool operator==(const AlarmPointDue&, const AlarmPointDue&) = default;
};

// Every alarm point the plan calls for after `after` and up to `upTo` (included), oldest
// first: each named item on each day, with the points the engine would arm for it (enabled,
// a lead set, shorter than the item). Two points with the same lead give one.
QList<AlarmPointDue> alarmPointsDue(const DayPlan& plan, const AlarmSettings& config,
                                    const QDateTime& after, const QDateTime& upTo);
