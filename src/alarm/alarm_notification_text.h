// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm_windows.h"

#include <QString>

// What a desktop notification says about an alarm: the item and the time left in the
// summary; the item's times and the next item in the body.
struct AlarmNotificationText {
    QString summary;
    QString body;
};

AlarmNotificationText alarmNotificationText(const AlarmPopupContent& content);
