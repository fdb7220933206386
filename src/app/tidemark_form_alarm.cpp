// The Alarm menu and the alarm engine's place in the window.

#include "alarm_commands.h"
#include "next_item_for_alarm.h"
#include "qt_alarm_windows.h"
#include "tidemark_form.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

// Builds the Alarm menu and ties the alarm engine to the window. The engine gets its settings,
// sound output, pop-up windows and next-item lookup here, while the menu actions go through
// alarmCommands, which works on the same settings and engine. setupAlarmCommands has to run first,
// because applyAlarmSettings and stopAlarmSound use the alarmCommands object it creates.
void TTidemarkForm::setupAlarmCommands() {
    alarmWindows = std::make_unique<QtAlarmWindows>();
    alarm.setConfig(&alarmConfig);
    alarm.setSoundOut(services.sound);
    // The engine gets a plain pointer; the form stays the owner, so alarmWindows must outlive the
    // engine's use of it.
    alarm.setWindows(alarmWindows.get());
    alarm.watch(nullptr);
    // The lambda reads dayPlan and currentIndex when it is called, so a later change of day or
    // position needs no new provider.
    alarm.setNextItemProvider(
        [this](bool atEnd) { return nextItemForAlarm(dayPlan, currentIndex, atEnd); });
    alarmRearmPending = true;
    alarmCommands = std::make_unique<AlarmCommands>(alarmConfig, alarm, services.sound,
                                                    services.fileDialogs, services.prompter);

    AlarmSoundEnabled =
        addAction(ALARM_Menu, "AlarmSoundEnabled", QStringLiteral("サウンド アラーム(&S)"));
    AlarmPopupEnabled =
        addAction(ALARM_Menu, "AlarmPopupEnabled", QStringLiteral("ポップアップ アラーム(&P)"));
    // The e-mail switch is kept with the other types but sits on no menu.
    AlarmEmailEnabled =
        addAction(nullptr, "AlarmEmailEnabled", QStringLiteral("メール アラーム(&M)"));
    for (QAction* action : {AlarmSoundEnabled, AlarmPopupEnabled, AlarmEmailEnabled})
        action->setCheckable(true);
    ALARM_Menu->addSeparator();
    AlarmSoundStop = addAction(ALARM_Menu, "AlarmSoundStop", QStringLiteral("アラーム音 停止(&Q)"));
    AlarmOption = addAction(ALARM_Menu, "AlarmOption", QStringLiteral("アラーム設定(&C)..."));

    const std::pair<QAction*, qint32> typeSwitches[] = {
        {AlarmSoundEnabled, JSchAlarmConfig::SoundAlarm},
        {AlarmPopupEnabled, JSchAlarmConfig::PopupAlarm},
        {AlarmEmailEnabled, JSchAlarmConfig::EmailAlarm},
    };
    // The init captures copy the pointer and the bit, since typeSwitches is gone once this method
    // returns.
    for (const auto& [action, bit] : typeSwitches) {
        connect(action, &QAction::triggered, this, [this, action = action, bit = bit] {
            alarmCommands->toggleAlarmType(action, bit);
        });
    }
    // The argument order is sound, e-mail, pop-up, unlike the table above.
    connect(ALARM_Menu, &QMenu::aboutToShow, this, [this] {
        alarmCommands->ALARM_MenuClick(AlarmSoundEnabled, AlarmEmailEnabled, AlarmPopupEnabled);
    });
    connect(AlarmSoundStop, &QAction::triggered, this, &TTidemarkForm::stopAlarmSound);
    connect(AlarmSoundStopButton, &QToolButton::clicked, this, &TTidemarkForm::stopAlarmSound);
    connect(AlarmOption, &QAction::triggered, this,
            [this] { alarmCommands->openAlarmDialog(this); });
}

void TTidemarkForm::applyAlarmSettings() {
    alarmCommands->applyAlarmTypes();
}

void TTidemarkForm::placeAlarmStopButton() {
    AlarmCommands::placeAlarmStopButton(AlarmSoundStopButton, WeekPanel);
}

void TTidemarkForm::stopAlarmSound() {
    alarmCommands->stopSound();
}
