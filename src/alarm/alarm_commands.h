// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class FileDialogs;
class AlarmEngine;
class AlarmSettings;
class Prompter;
class QAction;
class QWidget;
class SoundOut;

// The program's alarm commands: the alarm type switches of the Alarm menu and the tray's one
// switch, the sound stop (action, button, Esc, tray and a coming sleep), the configuration
// dialog and the place of the stop button. The application owns the settings, the engine and
// these commands; the controls that give them are the window's and are only passed in.
class AlarmCommands {
public:
    // reviewSound plays the configuration dialog's reviews; fileDialogs and prompter serve
    // that dialog. None is owned.
    AlarmCommands(AlarmSettings& config, AlarmEngine& alarm, SoundOut* reviewSound,
                  FileDialogs* fileDialogs, Prompter* prompter);

    // Any type bit on: the engine evaluates again, from the item that runs now; none: it
    // stops. Called after the environment file was read and after each change of the types.
    void applyAlarmTypes();
    // soundAlarmAction (bit 1), emailAlarmAction (bit 2), popupAlarmAction (bit 4): turns
    // the type over, checks the action from the new bit and applies the types.
    void toggleAlarmType(QAction* action, qint32 typeBit);
    // checkAlarmTypeActions: the three actions' checks from the type bits.
    void checkAlarmTypeActions(QAction* soundAction, QAction* emailAction,
                               QAction* popupAction) const;
    // The one alarm switch of the tray: on while the sound or the pop-up type is on. Off
    // clears both and remembers them; the next on brings back what was remembered (both
    // types when nothing was).
    bool alarmsOn() const;
    void setAlarmsOn(bool on);
    // stopSoundAction, alarmStopButton and Esc anywhere in the main window.
    void stopSound();
    // alarmSettingsAction: the configuration dialog, modal; OK writes the settings and, when the
    // user changed something, applies the types. Answers whether the dialog closed with OK.
    bool openAlarmDialog(QWidget* owner);
    // alarmStopButton goes to the right end of weekPanel, centred vertically.
    static void placeAlarmStopButton(QWidget* button, QWidget* weekPanel);

private:
    AlarmSettings& config_;
    AlarmEngine& alarm_;
    SoundOut* reviewSound_;
    FileDialogs* fileDialogs_;
    Prompter* prompter_;
    qint32 typesBeforeOff_ = 0;
};
