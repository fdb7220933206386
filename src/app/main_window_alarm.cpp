// The Alarm menu and the stop button: the window's controls for the program's alarms.

#include "alarm_commands.h"
#include "main_window.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

void MainWindow::setupAlarmCommands() {
    soundAlarmAction = addAction(alarmMenu, "soundAlarmAction");
    popupAlarmAction = addAction(alarmMenu, "popupAlarmAction");
    // The e-mail switch is kept with the other types but sits on no menu.
    emailAlarmAction = addAction(nullptr, "emailAlarmAction");
    for (QAction* action : {soundAlarmAction, popupAlarmAction, emailAlarmAction})
        action->setCheckable(true);
    alarmMenu->addSeparator();
    stopSoundAction = addAction(alarmMenu, "stopSoundAction");
    alarmSettingsAction = addAction(alarmMenu, "alarmSettingsAction");

    AlarmCommands& commands = m_application.alarmCommands();
    const std::pair<QAction*, qint32> typeSwitches[] = {
        {soundAlarmAction, AlarmSettings::SoundAlarm},
        {popupAlarmAction, AlarmSettings::PopupAlarm},
        {emailAlarmAction, AlarmSettings::EmailAlarm},
    };
    for (const auto& [action, bit] : typeSwitches) {
        connect(action, &QAction::triggered, this, [this, &commands, action = action, bit = bit] {
            commands.toggleAlarmType(action, bit);
            tickSoon();
        });
    }
    connect(alarmMenu, &QMenu::aboutToShow, this, [this, &commands] {
        commands.checkAlarmTypeActions(soundAlarmAction, emailAlarmAction, popupAlarmAction);
    });
    connect(stopSoundAction, &QAction::triggered, &m_application,
            &TidemarkApplication::stopAlarmSound);
    connect(alarmStopButton, &QToolButton::clicked, &m_application,
            &TidemarkApplication::stopAlarmSound);
    connect(alarmSettingsAction, &QAction::triggered, this, [this, &commands] {
        commands.openAlarmDialog(this);
        tickSoon();
    });
}

void MainWindow::applyAlarmSettings() {
    m_application.alarmCommands().applyAlarmTypes();
    tickSoon();
}

void MainWindow::placeAlarmStopButton() {
    AlarmCommands::placeAlarmStopButton(alarmStopButton, weekPanel);
}
