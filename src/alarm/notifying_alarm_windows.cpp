// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifying_alarm_windows.h"

#include "alarm_notification_text.h"
#include "alarm_settings.h"
#include "desktop_notifier.h"
#include "qt_alarm_windows.h"

// Sends each alarm to the desktop notification, the pop-up or both, and keeps the two in step.
// showPopup wraps the engine's actions so that an answer in either place closes both, then stores
// them for the handler set here, which runs them when the notification is answered. Without a
// notifier no handler is set and the pop-up shows alone.
NotifyingAlarmWindows::NotifyingAlarmWindows(QtAlarmWindows& popups, DesktopNotifier* notifier,
                                             const AlarmSettings& settings)
    : popups_(popups), notifier_(notifier), settings_(settings) {
    if (notifier_ == nullptr)
        return;
    notifier_->setHandler([this](DesktopNotifier::Action action) {
        const std::function<void()>& answer =
            action == DesktopNotifier::Action::Snooze ? actions_.snooze : actions_.stopSound;
        if (answer)
            answer();
    });
}

void NotifyingAlarmWindows::showPopup(const AlarmPopupContent& content,
                                      const AlarmActions& engineActions) {
    const AlarmActions actions = answeredEverywhere(engineActions);
    bool notified = false;
    if (notifier_ != nullptr && (settings_.delivery() & AlarmSettings::ByNotification)) {
        // Stored before notify, so an answer to the new notification finds this alarm's actions
        // and not the previous one's.
        actions_ = actions;
        const AlarmNotificationText text = alarmNotificationText(content);
        notified = notifier_->notify(text.summary, text.body, bool(actions.snooze));
    }
    // A failed or unrequested notification leaves notified false, and the pop-up then shows even
    // when the settings leave out ByPopup.
    if (!notified || (settings_.delivery() & AlarmSettings::ByPopup))
        popups_.showPopup(content, actions);
}

AlarmActions NotifyingAlarmWindows::answeredEverywhere(const AlarmActions& actions) {
    const auto closingAfter = [this](const std::function<void()>& answer) {
        // An empty action must stay empty: wrapped, it would test as true and offer a snooze that
        // does nothing. The answer is captured by value because it runs after showPopup has
        // returned.
        return answer ? std::function<void()>([this, answer] {
            answer();
            closeAlarm();
        })
                      : std::function<void()>();
    };
    return {closingAfter(actions.stopSound), closingAfter(actions.snooze), actions.snoozeMinutes};
}

void NotifyingAlarmWindows::closeAlarm() {
    if (notifier_ != nullptr)
        notifier_->withdraw();
    popups_.closeAlarm();
}

void NotifyingAlarmWindows::showError(int messageNumber) {
    popups_.showError(messageNumber);
}
