// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fake_clock.h"
#include "main_window.h"
#include "main_window_test_seam.h"
#include "recording_sound_out.h"
#include "schedule_file.h"
#include "scripted_clock_change_watcher.h"
#include "scripted_color_picker.h"
#include "scripted_file_dialogs.h"
#include "scripted_notifier.h"
#include "scripted_prompter.h"
#include "scripted_sleep_watcher.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>

// An item of a test day.
inline ScheduleFrame namedFrame(const char16_t* name, ScheduleTime start, ScheduleTime duration) {
    ScheduleFrame frame;
    frame.setName(QString::fromUtf16(name));
    frame.setStart(start);
    frame.setDuration(duration);
    return frame;
}

// Sound and visible alarms 5 minutes before each end (the built-in Chime_2), shown as
// delivery says; applying them is the caller's.
inline void setFiveMinuteAlarms(AlarmSettings& settings, AlarmSettings::Delivery delivery) {
    settings.setAlarmTypes(AlarmSettings::SoundAlarm | AlarmSettings::PopupAlarm);
    settings.setPointCount(4);
    settings.setPointEnabledMask(0b10);
    settings.setLeadMinutes(1, 5);
    settings.setSoundName(1, QStringLiteral("Chime_2"));
    settings.setDelivery(delivery);
}

// A main window and the application it runs on, on scripted services, with its settings in
// a temporary folder.
struct MainWindowFixture {
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    ScriptedFileDialogs fileDialogs;
    ScriptedColorPicker colorPicker;
    FakeClock clock;
    RecordingSoundOut sound;
    ScriptedNotifier notifier;
    ScriptedSleepWatcher sleepWatcher;
    ScriptedClockChangeWatcher clockChange;
    std::unique_ptr<TidemarkApplication> application;
    std::unique_ptr<MainWindow> window;
    // Whether a system tray is there; null asks Qt (none on the offscreen platform).
    std::function<bool()> trayAvailable;
    // Whether windows can be translucent; null asks the display.
    std::function<Translucency()> translucency;

    TidemarkServices services() {
        TidemarkServices result;
        result.prompter = &prompter;
        result.fileDialogs = &fileDialogs;
        result.colorPicker = &colorPicker;
        result.clock = &clock;
        result.sound = &sound;
        result.notifier = &notifier;
        result.sleepWatcher = &sleepWatcher;
        result.clockChangeWatcher = &clockChange;
        result.environmentPath = dir.filePath(QStringLiteral("config/TidemarkEnv.dev"));
        result.screenSize = QSize(1366, 768);
        result.trayAvailable = trayAvailable;
        result.translucency = translucency;
        return result;
    }

    // The application and its window, made but not yet initialised.
    MainWindow& build(const TidemarkServices& given) {
        window.reset();
        application = std::make_unique<TidemarkApplication>(given);
        window = std::make_unique<MainWindow>(*application);
        return *window;
    }

    MainWindow& start() {
        build(services()).initialize();
        // What comes after the first paint: the sleep watcher and the tray icon.
        application->completeStartUp();
        return *window;
    }

    // Ends the window and the application as closing the program does (the settings are
    // written).
    void stop() {
        window.reset();
        application.reset();
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Writes plan as the schedule file `name` in the temporary folder; its path.
    QString writeDay(const QString& name, const DayPlan& plan) const {
        const QString filePath = path(name);
        ScheduleFile file;
        file.setPath(filePath);
        file.setSaveFlags(0);
        file.write(plan);
        return filePath;
    }
};
