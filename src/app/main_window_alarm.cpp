// SPDX-License-Identifier: GPL-3.0-or-later
// The Alarm menu and the stop button: the window's controls for the program's alarms.

#include "alarm_commands.h"
#include "main_window.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

// Fills the Alarm menu and wires its actions, and the stop button, to the alarm code that the
// application owns. The three type switches pass their action and their AlarmSettings bit to
// AlarmCommands, and the tick is then asked to come soon. Stopping the sound goes straight to the
// application.
void MainWindow::setupAlarmCommands() {
    m_commands.addAction(m_commands.menu("alarmMenu"), "soundAlarmAction");
    m_commands.addAction(m_commands.menu("alarmMenu"), "popupAlarmAction");
    // The e-mail switch is kept with the other types but sits on no menu.
    m_commands.addAction(nullptr, "emailAlarmAction");
    for (QAction* action :
         {m_commands.action("soundAlarmAction"), m_commands.action("popupAlarmAction"),
          m_commands.action("emailAlarmAction")})
        action->setCheckable(true);
    m_commands.menu("alarmMenu")->addSeparator();
    m_commands.addAction(m_commands.menu("alarmMenu"), "stopSoundAction");
    m_commands.addAction(m_commands.menu("alarmMenu"), "alarmSettingsAction");

    AlarmCommands& alarms = m_application.alarmCommands();
    const std::pair<QAction*, qint32> typeSwitches[] = {
        {m_commands.action("soundAlarmAction"), AlarmSettings::SoundAlarm},
        {m_commands.action("popupAlarmAction"), AlarmSettings::PopupAlarm},
        {m_commands.action("emailAlarmAction"), AlarmSettings::EmailAlarm},
    };
    // The init-captures copy the action and the bit into each lambda, which outlives this loop.
    // alarms refers to the application's object, not to a local one.
    for (const auto& [action, bit] : typeSwitches) {
        connect(action, &QAction::triggered, this, [this, &alarms, action = action, bit = bit] {
            alarms.toggleAlarmType(action, bit);
            tickSoon();
        });
    }
    // The check marks are brought up to date each time the menu opens. The arguments run sound,
    // e-mail, pop-up, unlike the table above, and all three are QAction pointers, so the compiler
    // would not notice a swap.
    connect(m_commands.menu("alarmMenu"), &QMenu::aboutToShow, this, [this, &alarms] {
        alarms.checkAlarmTypeActions(m_commands.action("soundAlarmAction"),
                                     m_commands.action("emailAlarmAction"),
                                     m_commands.action("popupAlarmAction"));
    });
    connect(m_commands.action("stopSoundAction"), &QAction::triggered, &m_application,
            &TidemarkApplication::stopAlarmSound);
    connect(m_alarmStopButton, &QToolButton::clicked, &m_application,
            &TidemarkApplication::stopAlarmSound);
    connect(m_commands.action("alarmSettingsAction"), &QAction::triggered, this, [this, &alarms] {
        alarms.openAlarmDialog(this);
        tickSoon();
    });
}

// The types are applied before the tick is requested, so that tick already works with them.
void MainWindow::applyAlarmSettings() {
    m_application.alarmCommands().applyAlarmTypes();
    tickSoon();
}

void MainWindow::placeAlarmStopButton() {
    AlarmCommands::placeAlarmStopButton(m_alarmStopButton, m_weekPanel);
}
