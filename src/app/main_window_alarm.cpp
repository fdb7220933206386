// The Alarm menu and the alarm engine's place in the window.

#include "alarm_commands.h"
#include "alarm_points_due.h"
#include "main_window.h"
#include "next_item_for_alarm.h"
#include "qt_alarm_windows.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

void MainWindow::setupAlarmCommands() {
    alarmWindows = std::make_unique<QtAlarmWindows>();
    alarm.setConfig(&alarmSettings);
    alarm.setSoundOut(services.sound);
    alarm.setWindows(alarmWindows.get());
    alarm.watch(nullptr);
    alarm.setNextItemProvider(
        [this](bool atEnd) { return nextItemForAlarm(dayPlan, currentIndex, atEnd); });
    alarm.setDuePointsProvider([this](const QDateTime& after, const QDateTime& upTo) {
        return alarmPointsDue(dayPlan, alarmSettings, after, upTo);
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
        });
    }
    connect(alarmMenu, &QMenu::aboutToShow, this, [this] {
        alarmCommands->checkAlarmTypeActions(soundAlarmAction, emailAlarmAction, popupAlarmAction);
    });
    connect(stopSoundAction, &QAction::triggered, this, &MainWindow::stopAlarmSound);
    connect(alarmStopButton, &QToolButton::clicked, this, &MainWindow::stopAlarmSound);
    connect(alarmSettingsAction, &QAction::triggered, this,
            [this] { alarmCommands->openAlarmDialog(this); });
}

void MainWindow::applyAlarmSettings() {
    alarmCommands->applyAlarmTypes();
}

void MainWindow::placeAlarmStopButton() {
    AlarmCommands::placeAlarmStopButton(alarmStopButton, weekPanel);
}

void MainWindow::stopAlarmSound() {
    alarmCommands->stopSound();
}
