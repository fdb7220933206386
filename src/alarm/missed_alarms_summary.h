#pragma once

#include "alarm_points_due.h"

#include <QList>
#include <QString>

// One text for the alarm points skipped while the computer slept or the clock jumped,
// oldest first ("While the computer slept: 仕事 ended at 10:30; …"); empty for none. A long
// list ends with how many more there were.
QString missedAlarmsSummary(const QList<AlarmPointDue>& missed);
