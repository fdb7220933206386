// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm_engine.h"
#include "alarm_settings.h"
#include "missed_alarms_summary.h"
#include "sleep_watcher.h"
#include "tidemark_services.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

class AlarmCommands;
class DayPlan;
class DesktopNotifier;
class MessageWindow;
class NotifyingAlarmWindows;
class QIcon;
class QtAlarmWindows;
class QWidget;
class TrayIcon;

// What the program is beside its window: the alarms (the engine, its pop-up and
// notifications, the summary of missed alarms), the watch on sleep and resume, and the tray
// icon. One lives while the program runs; the main window is one client. It is fed the
// clock and the item that runs now, and tells what it needs of the window by signals.
class TidemarkApplication : public QObject {
    Q_OBJECT
public:
    explicit TidemarkApplication(const TidemarkServices& services, QObject* parent = nullptr);
    ~TidemarkApplication() override;

    // The services given, with the notifier (and once started up the sleep watcher) the
    // application brings where they had none.
    const TidemarkServices& services() const { return m_services; }
    // The window the tray hides and brings back and the missed alarms' summary shows over.
    void setMainWindow(QWidget* window);

    AlarmSettings& alarmSettings() { return m_alarmSettings; }
    const AlarmEngine& alarm() const { return m_alarm; }
    // The program's alarm commands; the window's Alarm menu gives them.
    AlarmCommands& alarmCommands() { return *m_alarmCommands; }
    // The tick must come every second: the alarms wait for the running item, ring, or were
    // just armed.
    bool alarmsNeedEverySecond() const;

    // Closing the window only hides it: the option is on and a tray can bring it back.
    bool keepsRunningInTray() const;
    bool startUpCompleted() const { return m_startUpCompleted; }

public slots:
    // What the first paint does not need: the program icon, the sleep watcher and the tray
    // icon. The window asks for it once it has been painted; more calls do nothing.
    void completeStartUp();
    // The clock's tick: `day` is the day the clock follows and runningIndex its item that runs
    // now (the day's capacity between items). The alarms check (and after a jump catch up and
    // summarise what was missed), and the tray's tooltip and menu follow. The day is read only
    // during the call.
    void followTime(const QDateTime& now, const DayPlan& day, int runningIndex);
    // The alarms watch this item at once (nullptr: none), not on the next tick: a day was
    // opened or today's day moved on.
    void followRunningItem(const ScheduleFrame* item);
    // The day the alarms follow was replaced or edited: the next tick hands them the running
    // item again.
    void rearmAlarms();
    // The stop action and button, Esc in the window, the tray and a coming sleep.
    void stopAlarmSound();
    // Tray commands, also given by the window: its close while kept in the tray, a later
    // start that asks for it.
    void showOrHideWindow();
    void hideWindowToTray();
    // Shown, restored from minimised, raised and activated.
    void bringWindowBack();

signals:
    // The tray's Exit: the program should end as its File menu's Exit ends it.
    void quitRequested();
    // The computer woke: the clock should be followed at once, not at the next tick, so what
    // was missed is told the moment the screen is back.
    void resumedFromSleep();
    // The system clock was set: followed at once as well, not up to a minute later.
    void clockSet();
    // The program ends now, without a question (a signal from the session): the unsaved day
    // goes to its recovery copy and the settings are written, in this call.
    void endingAtOnce();
    // The program ends by its Exit, after the question about unsaved edits: what was not
    // saved then was dropped by the user.
    void endingByExit();
    // A setting kept in the settings file changed outside the window (the tray's switch).
    void settingsChanged();

protected:
    // The tray's texts follow the interface language.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class MainWindowTestSeam;

    // ---- alarms and sleep (tidemark_application.cpp) ----
    void setupAlarms();
    void setupSleepWatch();
    void setupClockChangeWatch();
    void onSleepEvent(SleepEvent event);
    // After a sleep or a clock jump: one summary of the alarms skipped, as a notification
    // when the settings ask for one and a service answers, else in a message window.
    void reportMissedAlarms(MissedAlarmsCause cause);

    // ---- the tray icon (tidemark_application_tray.cpp) ----
    // Made after the first paint: start-up does not wait for the tray.
    void setupTrayIcon(const QIcon& icon);
    bool trayAvailable() const;
    bool windowShown() const;
    // The tick: the tooltip, the Stop Sound offer, and the window back when the tray that
    // hid it has gone.
    void updateTray(const QDateTime& now);
    void refreshTrayMenu();

    TidemarkServices m_services;
    QPointer<QWidget> m_mainWindow;
    bool m_startUpCompleted = false;

    AlarmSettings m_alarmSettings;
    AlarmEngine m_alarm;
    // The day the alarms read the next item and the due points from, while followTime runs.
    const DayPlan* m_followedDay = nullptr;
    int m_runningIndex = 0;
    // The local time's offset from UTC at the last tick, to tell daylight saving from a jump.
    std::optional<int> m_followedUtcOffset;
    // The running item as the last tick found it (unused between items), for the tray.
    ScheduleFrame m_runningItem;
    // The day changed: the next tick hands the engine the running item.
    bool m_rearmPending = true;
    // The summary window while it is open; a later summary replaces its text.
    QPointer<MessageWindow> m_missedAlarmsWindow;
    std::unique_ptr<QtAlarmWindows> m_alarmWindows;
    // The pop-up, a notification or both, as the alarm settings ask.
    std::unique_ptr<NotifyingAlarmWindows> m_reachingAlarmWindows;
    // The session bus's notifications when the services bring none.
    std::unique_ptr<DesktopNotifier> m_ownNotifier;
    std::unique_ptr<AlarmCommands> m_alarmCommands;

    // Between the announcement of a sleep and the resume: what is missed meanwhile was
    // missed while asleep, not by a jump of the clock.
    bool m_computerAsleep = false;
    // logind's announcements when the services bring no watcher.
    std::unique_ptr<SleepWatcher> m_ownSleepWatcher;
    // The kernel's word on a set clock when the services bring no watcher.
    std::unique_ptr<ClockChangeWatcher> m_ownClockChangeWatcher;

    TrayIcon* m_trayIcon = nullptr;
    // What the tray's tooltip was last built from; the tick builds it again only when this
    // changes, about once a minute.
    struct TrayToolTipSource {
        QString item;
        int minutesLeft = -1;
        int language = -1;
        bool operator==(const TrayToolTipSource&) const = default;
    };
    TrayToolTipSource m_trayToolTipSource;
    // The window was hidden into the tray (by the tray or a close kept in it).
    bool m_hiddenInTray = false;
};
