// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_time.h"

#include <QString>

class ScheduleFrame;

// What the tray icon's tooltip says: the program's name, and the running item with the
// time left to its end (hours and minutes, as the side panel shows it); the name alone
// between items.
QString trayToolTip(const ScheduleFrame* runningItem, const ScheduleTime& now);
