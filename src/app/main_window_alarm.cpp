// The Alarm menu and the stop button: the window's controls for the program's alarms.

#include "alarm_commands.h"
#include "main_window.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

void MainWindow::setupAlarmCommands() {
    commands.addAction(commands.menu("alarmMenu"), "soundAlarmAction");
    commands.addAction(commands.menu("alarmMenu"), "popupAlarmAction");
    // The e-mail switch is kept with the other types but sits on no menu.
    commands.addAction(nullptr, "emailAlarmAction");
    for (QAction* action :
         {commands.action("soundAlarmAction"), commands.action("popupAlarmAction"),
          commands.action("emailAlarmAction")})
        action->setCheckable(true);
    commands.menu("alarmMenu")->addSeparator();
    commands.addAction(commands.menu("alarmMenu"), "stopSoundAction");
    commands.addAction(commands.menu("alarmMenu"), "alarmSettingsAction");

    AlarmCommands& alarms = m_application.alarmCommands();
    const std::pair<QAction*, qint32> typeSwitches[] = {
        {commands.action("soundAlarmAction"), AlarmSettings::SoundAlarm},
        {commands.action("popupAlarmAction"), AlarmSettings::PopupAlarm},
        {commands.action("emailAlarmAction"), AlarmSettings::EmailAlarm},
    };
    for (const auto& [action, bit] : typeSwitches) {
        connect(action, &QAction::triggered, this, [this, &alarms, action = action, bit = bit] {
            alarms.toggleAlarmType(action, bit);
            tickSoon();
        });
    }
    connect(commands.menu("alarmMenu"), &QMenu::aboutToShow, this, [this, &alarms] {
        alarms.checkAlarmTypeActions(commands.action("soundAlarmAction"),
                                     commands.action("emailAlarmAction"),
                                     commands.action("popupAlarmAction"));
    });
    connect(commands.action("stopSoundAction"), &QAction::triggered, &m_application,
            &TidemarkApplication::stopAlarmSound);
    connect(alarmStopButton, &QToolButton::clicked, &m_application,
            &TidemarkApplication::stopAlarmSound);
    connect(commands.action("alarmSettingsAction"), &QAction::triggered, this, [this, &alarms] {
        alarms.openAlarmDialog(this);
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
