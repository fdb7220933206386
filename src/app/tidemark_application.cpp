// SPDX-License-Identifier: GPL-3.0-or-later
// The application's start-up, the alarms it keeps following the clock, and sleep and resume
// of the computer: the alarms fall silent before it sleeps and catch up as soon as it wakes.

#include "tidemark_application.h"

#include "alarm_commands.h"
#include "alarm_points_due.h"
#include "alarm_popup.h"
#include "day_plan.h"
#include "dbus_notifier.h"
#include "logind_sleep_watcher.h"
#include "message_window.h"
#include "missed_alarms_summary.h"
#include "next_item_for_alarm.h"
#include "notifying_alarm_windows.h"
#include "program_icon.h"
#include "qt_alarm_windows.h"
#include "timerfd_clock_change_watcher.h"

#include <QApplication>
#include <QScreen>

namespace {

// Between the alarm pop-up and the summary of missed alarms below it.
constexpr int kPopupGap = 8;

} // namespace

TidemarkApplication::TidemarkApplication(const TidemarkServices& services, QObject* parent)
    : QObject(parent), m_services(services) {
    setupAlarms();
}

TidemarkApplication::~TidemarkApplication() {
    if (m_services.sleepWatcher != nullptr)
        m_services.sleepWatcher->setHandler({});
    if (m_services.clockChangeWatcher != nullptr)
        m_services.clockChangeWatcher->setHandler({});
    // Shown over no window, the summary has no owner to go with.
    delete m_missedAlarmsWindow;
}

void TidemarkApplication::setMainWindow(QWidget* window) {
    m_mainWindow = window;
}

void TidemarkApplication::completeStartUp() {
    if (m_startUpCompleted)
        return;
    m_startUpCompleted = true;
    // Decoded once, for the windows and the tray.
    const QIcon icon = program_icon::icon();
    QApplication::setWindowIcon(icon);
    setupSleepWatch();
    setupClockChangeWatch();
    setupTrayIcon(icon);
}

void TidemarkApplication::setupAlarms() {
    m_alarmWindows = std::make_unique<QtAlarmWindows>();
    if (m_services.notifier == nullptr) {
        m_ownNotifier = std::make_unique<DbusNotifier>();
        m_services.notifier = m_ownNotifier.get();
    }
    m_reachingAlarmWindows = std::make_unique<NotifyingAlarmWindows>(
        *m_alarmWindows, m_services.notifier, m_alarmSettings);
    m_alarm.setConfig(&m_alarmSettings);
    m_alarm.setSoundOut(m_services.sound);
    m_alarm.setClock(m_services.clock);
    m_alarm.setWindows(m_reachingAlarmWindows.get());
    m_alarm.watch(nullptr);
    // The engine asks for these only while it checks, within followTime.
    m_alarm.setNextItemProvider([this](bool atEnd) -> const ScheduleFrame* {
        return m_followedDay ? nextItemForAlarm(*m_followedDay, m_runningIndex, atEnd) : nullptr;
    });
    m_alarm.setDuePointsProvider([this](const QDateTime& after, const QDateTime& upTo) {
        return m_followedDay ? alarmPointsDue(*m_followedDay, m_alarmSettings, after, upTo)
                             : QList<AlarmPointDue>();
    });
    m_alarmCommands = std::make_unique<AlarmCommands>(m_alarmSettings, m_alarm, m_services.sound,
                                                      m_services.fileDialogs, m_services.prompter);
}

bool TidemarkApplication::alarmsNeedEverySecond() const {
    return m_rearmPending || m_alarm.isRinging() || m_alarm.awaitsCheck();
}

void TidemarkApplication::followTime(const QDateTime& now, const DayPlan& day, int runningIndex) {
    const ScheduleFrame* runningItem = day.usedItem(runningIndex);
    m_runningItem = runningItem ? *runningItem : ScheduleFrame();
    m_followedDay = &day;
    m_runningIndex = runningIndex;
    // Daylight saving moves the local time while the clock goes on: a jump it makes is told
    // as such.
    const bool offsetTurned = m_followedUtcOffset && *m_followedUtcOffset != now.offsetFromUtc();
    m_followedUtcOffset = now.offsetFromUtc();
    m_alarm.check(now);
    // The engine also asks for the running item itself after a clock jump or a passed end.
    if (m_rearmPending || m_alarm.rearmPending()) {
        m_alarm.watch(runningItem);
        m_rearmPending = false;
    }
    // After a jump the running item rings, and the summary shows, in this same tick.
    m_alarm.catchUp();
    m_followedDay = nullptr;
    if (!m_alarm.missedAlarms().isEmpty())
        reportMissedAlarms(m_computerAsleep ? MissedAlarmsCause::Sleep
                           : offsetTurned   ? MissedAlarmsCause::DaylightSaving
                                            : MissedAlarmsCause::ClockJump);
    updateTray(now);
}

void TidemarkApplication::followRunningItem(const ScheduleFrame* item) {
    m_alarm.watch(item);
}

void TidemarkApplication::rearmAlarms() {
    m_rearmPending = true;
}

void TidemarkApplication::stopAlarmSound() {
    m_alarmCommands->stopSound();
}

void TidemarkApplication::reportMissedAlarms(MissedAlarmsCause cause) {
    const QString summary = missedAlarmsSummary(m_alarm.takeMissedAlarms(), cause);
    const QString title = m_computerAsleep ? tr("Alarms missed during sleep") : tr("Missed alarms");
    if ((m_alarmSettings.delivery() & AlarmSettings::ByNotification) &&
        m_services.notifier->notify(title, summary, false))
        return;
    if (m_missedAlarmsWindow == nullptr) {
        m_missedAlarmsWindow = new MessageWindow(m_mainWindow);
        m_missedAlarmsWindow->setObjectName(QStringLiteral("missedAlarmsWindow"));
        m_missedAlarmsWindow->setReleaseOnClose(true);
    }
    // Just below the alarm pop-up, centred on the same screen: after a sleep both show at
    // once, and neither may hide the other's buttons.
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QPoint centre =
        (primary != nullptr ? primary->geometry() : QRect(0, 0, 1366, 768)).center();
    m_missedAlarmsWindow->showMessage(title, summary,
                                      centre.y() + AlarmPopup::Height / 2 + kPopupGap,
                                      centre.x() - AlarmPopup::Width / 2);
}

void TidemarkApplication::setupSleepWatch() {
    if (m_services.sleepWatcher == nullptr) {
        m_ownSleepWatcher = std::make_unique<LogindSleepWatcher>();
        m_services.sleepWatcher = m_ownSleepWatcher.get();
    }
    m_services.sleepWatcher->setHandler([this](SleepEvent event) { onSleepEvent(event); });
}

void TidemarkApplication::setupClockChangeWatch() {
    if (m_services.clockChangeWatcher == nullptr) {
        m_ownClockChangeWatcher = std::make_unique<TimerfdClockChangeWatcher>();
        m_services.clockChangeWatcher = m_ownClockChangeWatcher.get();
    }
    m_services.clockChangeWatcher->setHandler([this](ClockChange) { emit clockSet(); });
}

void TidemarkApplication::onSleepEvent(SleepEvent event) {
    if (event == SleepEvent::GoingToSleep) {
        m_computerAsleep = true;
        stopAlarmSound();
        return;
    }
    // Still asleep for what the catch-up reports.
    emit resumedFromSleep();
    m_computerAsleep = false;
}
