// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm_points_due.h"

#include <QList>
#include <QString>

// Why alarm points were skipped: the computer said it went to sleep, the clock just
// jumped ahead (set forward, or a sleep nobody announced), or daylight saving began and
// the local time skipped an hour.
enum class MissedAlarmsCause { Sleep, ClockJump, DaylightSaving };

// One text for the skipped alarm points, oldest first, headed by their cause ("While the
// computer slept: 仕事 ended at 10:30; …"); empty for none. A long list ends with how many
// more there were.
QString missedAlarmsSummary(const QList<AlarmPointDue>& missed, MissedAlarmsCause cause);
