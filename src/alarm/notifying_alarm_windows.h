// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm_windows.h"

class AlarmSettings;
class QtAlarmWindows;
class DesktopNotifier;

// The alarm's windows as the settings ask: the pop-up, a desktop notification or both.
// When no notification service answers, the pop-up shows instead, so no alarm is lost.
class NotifyingAlarmWindows final : public AlarmWindows {
public:
    // None is owned; notifier may be null (pop-ups only).
    NotifyingAlarmWindows(QtAlarmWindows& popups, DesktopNotifier* notifier,
                          const AlarmSettings& settings);

    void showPopup(const AlarmPopupContent& content, const AlarmActions& actions) override;
    void showError(int messageNumber) override;

private:
    // The same actions, each closing the alarm everywhere once it has done its work: an
    // alarm answered in the notification leaves no live pop-up, and the other way round.
    AlarmActions answeredEverywhere(const AlarmActions& actions);
    // Closes the pop-up and takes the notification off the screen.
    void closeAlarm();

    QtAlarmWindows& popups_;
    DesktopNotifier* notifier_;
    const AlarmSettings& settings_;
    // What the notification's actions do: those of the alarm it shows.
    AlarmActions actions_;
};
