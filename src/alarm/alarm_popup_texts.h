// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class ScheduleFrame;

// The message of the alarm pop-up: how long until the end of the item, or that it has come.
QString alarmMessageText(int remainingMinutes);
// "09:00 – 10:30" ("09:00～ 10:30" in Japanese): start and end of the item as clock times; empty
// without an item.
QString alarmItemTimeText(const ScheduleFrame* item);
