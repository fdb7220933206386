// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_commands.h"

#include "alarm_engine.h"
#include "alarm_settings.h"
#include "alarm_settings_dialog.h"

#include <QAction>
#include <QWidget>

// Turns menu, tray and dialog commands into changes of the alarm type bits, which live in the
// shared settings. Each change of the bits is followed by applyAlarmTypes(), because the engine
// starts or stops only when told to read them again. The sound, file and prompt helpers are merely
// handed on to the settings dialog.
AlarmCommands::AlarmCommands(AlarmSettings& config, AlarmEngine& alarm, SoundOut* reviewSound,
                             FileDialogs* fileDialogs, Prompter* prompter)
    : config_(config), alarm_(alarm), reviewSound_(reviewSound), fileDialogs_(fileDialogs),
      prompter_(prompter) {}

void AlarmCommands::applyAlarmTypes() {
    alarm_.applyAlarmTypes();
}

void AlarmCommands::toggleAlarmType(QAction* action, qint32 typeBit) {
    config_.setAlarmTypes(config_.alarmTypes() ^ typeBit);
    if (action)
        action->setChecked(config_.alarmTypes() & typeBit);
    applyAlarmTypes();
}

void AlarmCommands::checkAlarmTypeActions(QAction* soundAction, QAction* emailAction,
                                          QAction* popupAction) const {
    const qint32 types = config_.alarmTypes();
    if (soundAction)
        soundAction->setChecked(types & AlarmSettings::SoundAlarm);
    if (emailAction)
        emailAction->setChecked(types & AlarmSettings::EmailAlarm);
    if (popupAction)
        popupAction->setChecked(types & AlarmSettings::PopupAlarm);
}

namespace {
// The e-mail bit is left out, so the tray switch neither shows nor changes it.
constexpr qint32 kSwitchedTypes = AlarmSettings::SoundAlarm | AlarmSettings::PopupAlarm;
}

bool AlarmCommands::alarmsOn() const {
    return config_.alarmTypes() & kSwitchedTypes;
}

void AlarmCommands::setAlarmsOn(bool on) {
    // A repeated off must not get further: it would overwrite the remembered types with 0.
    if (on == alarmsOn())
        return;
    const qint32 types = config_.alarmTypes();
    if (on) {
        // With sound (1) and e-mail (2) on, off remembers 1 and leaves 2; the next on gives 3
        // again.
        config_.setAlarmTypes(types | (typesBeforeOff_ != 0 ? typesBeforeOff_ : kSwitchedTypes));
        typesBeforeOff_ = 0;
    } else {
        typesBeforeOff_ = types & kSwitchedTypes;
        config_.setAlarmTypes(types & ~kSwitchedTypes);
    }
    applyAlarmTypes();
}

void AlarmCommands::stopSound() {
    alarm_.stopSound();
}

bool AlarmCommands::openAlarmDialog(QWidget* owner) {
    AlarmSettingsDialog dialog(owner, &config_, reviewSound_, fileDialogs_, prompter_);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.applyTo(&config_);
    // Applying makes the engine take up the running item anew, so an OK without changes leaves its
    // armed points alone.
    if (dialog.modified())
        applyAlarmTypes();
    return true;
}

void AlarmCommands::placeAlarmStopButton(QWidget* button, QWidget* weekPanel) {
    button->setParent(weekPanel);
    button->move(weekPanel->width() - button->width() - 1,
                 (weekPanel->height() - button->height()) / 2);
    // Needed because setParent() hides the widget, even one that was visible before.
    button->show();
}
