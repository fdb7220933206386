// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "event_source.h"

#include <QString>

// What the user picked on a notification.
enum class NotificationAction { StopSound, Snooze };

// Desktop notifications, behind an interface so tests can script them. One notification at
// a time: a new one replaces the one still shown. The actions picked go to the handler.
class DesktopNotifier : public EventSource<NotificationAction> {
public:
    using Action = NotificationAction;

    virtual ~DesktopNotifier() = default;
    // Shows summary and body with the "Stop Alarm Sound" action and, when withSnooze, "Snooze";
    // false when no notification service answered (nothing is shown then).
    virtual bool notify(const QString& summary, const QString& body, bool withSnooze) = 0;
    // Takes the notification shown now off the screen (the alarm was answered elsewhere).
    virtual void withdraw() = 0;
};
