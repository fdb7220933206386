// The Alarm menu and the alarm engine's place in the window.

#include "alarm_commands.h"
#include "alarm_points_due.h"
#include "alarm_popup.h"
#include "dbus_notifier.h"
#include "main_window.h"
#include "message_window.h"
#include "missed_alarms_summary.h"
#include "next_item_for_alarm.h"
#include "notifying_alarm_windows.h"
#include "qt_alarm_windows.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {

// Between the alarm pop-up and the summary of missed alarms below it.
constexpr int kPopupGap = 8;

} // namespace

void MainWindow::setupAlarmCommands() {
    alarmWindows = std::make_unique<QtAlarmWindows>();
    if (services.notifier == nullptr) {
        ownNotifier = std::make_unique<DbusNotifier>();
        services.notifier = ownNotifier.get();
    }
    reachingAlarmWindows =
        std::make_unique<NotifyingAlarmWindows>(*alarmWindows, services.notifier, alarmSettings);
    alarm.setConfig(&alarmSettings);
    alarm.setSoundOut(services.sound);
    alarm.setWindows(reachingAlarmWindows.get());
    alarm.watch(nullptr);
    alarm.setNextItemProvider([this](bool atEnd) {
        return nextItemForAlarm(follower.followedPlan(), follower.runningIndex(), atEnd);
    });
    alarm.setDuePointsProvider([this](const QDateTime& after, const QDateTime& upTo) {
        return alarmPointsDue(follower.followedPlan(), alarmSettings, after, upTo);
    });
    alarmRearmPending = true;
    alarmCommands = std::make_unique<AlarmCommands>(alarmSettings, alarm, services.sound,
                                                    services.fileDialogs, services.prompter);

    soundAlarmAction = addAction(alarmMenu, "soundAlarmAction");
    popupAlarmAction = addAction(alarmMenu, "popupAlarmAction");
    // The e-mail switch is kept with the other types but sits on no menu.
    emailAlarmAction = addAction(nullptr, "emailAlarmAction");
    for (QAction* action : {soundAlarmAction, popupAlarmAction, emailAlarmAction})
        action->setCheckable(true);
    alarmMenu->addSeparator();
    stopSoundAction = addAction(alarmMenu, "stopSoundAction");
    alarmSettingsAction = addAction(alarmMenu, "alarmSettingsAction");

    const std::pair<QAction*, qint32> typeSwitches[] = {
        {soundAlarmAction, AlarmSettings::SoundAlarm},
        {popupAlarmAction, AlarmSettings::PopupAlarm},
        {emailAlarmAction, AlarmSettings::EmailAlarm},
    };
    for (const auto& [action, bit] : typeSwitches) {
        connect(action, &QAction::triggered, this, [this, action = action, bit = bit] {
            alarmCommands->toggleAlarmType(action, bit);
            tickSoon();
        });
    }
    connect(alarmMenu, &QMenu::aboutToShow, this, [this] {
        alarmCommands->checkAlarmTypeActions(soundAlarmAction, emailAlarmAction, popupAlarmAction);
    });
    connect(stopSoundAction, &QAction::triggered, this, &MainWindow::stopAlarmSound);
    connect(alarmStopButton, &QToolButton::clicked, this, &MainWindow::stopAlarmSound);
    connect(alarmSettingsAction, &QAction::triggered, this, [this] {
        alarmCommands->openAlarmDialog(this);
        tickSoon();
    });
}

void MainWindow::applyAlarmSettings() {
    alarmCommands->applyAlarmTypes();
    tickSoon();
}

void MainWindow::placeAlarmStopButton() {
    AlarmCommands::placeAlarmStopButton(alarmStopButton, weekPanel);
}

void MainWindow::reportMissedAlarms() {
    const QString summary = missedAlarmsSummary(alarm.takeMissedAlarms(),
                                                computerAsleep ? MissedAlarmsCause::Sleep
                                                               : MissedAlarmsCause::ClockJump);
    const QString title = computerAsleep ? tr("Alarms missed during sleep") : tr("Missed alarms");
    if ((alarmSettings.delivery() & AlarmSettings::ByNotification) &&
        services.notifier->notify(title, summary, false))
        return;
    if (missedAlarmsWindow == nullptr) {
        missedAlarmsWindow = new MessageWindow(this);
        missedAlarmsWindow->setObjectName(QStringLiteral("missedAlarmsWindow"));
        missedAlarmsWindow->setReleaseOnClose(true);
    }
    // Just below the centred alarm pop-up: after a sleep both show at once, and neither may
    // hide the other's buttons.
    const QRect screen = screenGeometry();
    missedAlarmsWindow->showMessage(title, summary,
                                    screen.center().y() + AlarmPopup::Height / 2 + kPopupGap,
                                    screen.center().x() - AlarmPopup::Width / 2);
}

void MainWindow::stopAlarmSound() {
    alarmCommands->stopSound();
}
