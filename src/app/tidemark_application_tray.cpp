// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon: the main window hidden and shown from the tray, and the program kept running
// there when the window is closed.

#include "tidemark_application.h"

#include "alarm_commands.h"
#include "clock.h"
#include "clock_texts.h"
#include "interface_language.h"
#include "sound_out.h"
#include "tray_icon.h"
#include "tray_tool_tip.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSystemTrayIcon>
#include <QWidget>

// Keeps the tray icon, its tooltip and menu, and the main window's visibility in step. The icon's
// signals and the clock's tick both come in here, and the menu state is read afresh at each
// refresh instead of being stored. Hiding the window sets m_hiddenInTray and bringing it back
// clears it; while it is set, the loss of the tray brings the window back. Before the icon is
// made, tick and refresh return early.
void TidemarkApplication::setupTrayIcon(const QIcon& icon) {
    if (m_trayIcon != nullptr)
        return;
    m_trayIcon = new TrayIcon(icon, this);
    connect(m_trayIcon, &TrayIcon::menuAboutToShow, this, &TidemarkApplication::refreshTrayMenu);
    connect(m_trayIcon, &TrayIcon::showHideRequested, this, &TidemarkApplication::showOrHideWindow);
    connect(m_trayIcon, &TrayIcon::stopSoundRequested, this, &TidemarkApplication::stopAlarmSound);
    connect(m_trayIcon, &TrayIcon::alarmsSwitched, this, [this](bool on) {
        m_alarmCommands->setAlarmsOn(on);
        emit settingsChanged();
    });
    connect(m_trayIcon, &TrayIcon::quitRequested, this, &TidemarkApplication::quitRequested);
    // The tray's going is told at once; the tick's check only backs it up.
    connect(m_trayIcon, &TrayIcon::trayPresenceChanged, this, [this] {
        if (m_hiddenInTray && !m_trayIcon->trayPresent())
            bringWindowBack();
    });
    QCoreApplication::instance()->installEventFilter(this);
    // Fills the tooltip and menu before the icon first shows, without waiting for a tick.
    updateTray(m_services.clock->now());
    m_trayIcon->show();
}

bool TidemarkApplication::eventFilter(QObject* watched, QEvent* event) {
    // A filter on the application object sees the events of its other objects too, so without this
    // comparison one language change could retranslate the tray many times.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange &&
        m_trayIcon != nullptr)
        m_trayIcon->retranslate();
    return QObject::eventFilter(watched, event);
}

bool TidemarkApplication::trayAvailable() const {
    return m_services.trayAvailable ? m_services.trayAvailable()
                                    : QSystemTrayIcon::isSystemTrayAvailable();
}

bool TidemarkApplication::keepsRunningInTray() const {
    // Until start-up has made the icon this is false, whatever the setting says.
    return m_alarmSettings.keepRunningInTray() && m_trayIcon != nullptr && trayAvailable();
}

bool TidemarkApplication::windowShown() const {
    // Qt counts a minimised window as visible, so it is ruled out here and the toggle restores it
    // instead of hiding it.
    return m_mainWindow != nullptr && m_mainWindow->isVisible() && !m_mainWindow->isMinimized();
}

void TidemarkApplication::updateTray(const QDateTime& now) {
    if (m_trayIcon == nullptr)
        return;
    // Never an invisible program with no way back.
    if (m_hiddenInTray && !trayAvailable())
        bringWindowBack();
    // The tooltip shows the item and the hours and minutes left, nothing finer.
    const ScheduleTime time = ScheduleTime::fromTime(now.time());
    const ScheduleFrame* runningItem = m_runningItem.isUsed() ? &m_runningItem : nullptr;
    TrayToolTipSource source;
    // With no item, minutesLeft stays -1, distinct from the 0 of an item's last minute. Division
    // drops the seconds: 125 s and 120 s left both give 2, and 119 s gives 1, which rebuilds the
    // tooltip.
    if (runningItem != nullptr) {
        source.item = runningItem->name();
        source.minutesLeft =
            clock_texts::remainingTime(runningItem->end(), time).totalSeconds() / 60;
    }
    source.language = uiLanguage();
    if (source != m_trayToolTipSource) {
        m_trayToolTipSource = source;
        m_trayIcon->setToolTipText(trayToolTip(runningItem, time));
    }
    refreshTrayMenu();
}

void TidemarkApplication::refreshTrayMenu() {
    if (m_trayIcon == nullptr)
        return;
    const bool soundPlaying = m_alarm.isRinging() || m_services.sound->isPlaying();
    m_trayIcon->setMenuState(windowShown(), soundPlaying, m_alarmCommands->alarmsOn());
}

void TidemarkApplication::showOrHideWindow() {
    if (windowShown())
        hideWindowToTray();
    else
        bringWindowBack();
}

void TidemarkApplication::hideWindowToTray() {
    if (m_mainWindow != nullptr)
        m_mainWindow->hide();
    m_hiddenInTray = true;
    refreshTrayMenu();
}

void TidemarkApplication::bringWindowBack() {
    m_hiddenInTray = false;
    if (m_mainWindow != nullptr) {
        // Clears only the minimised bit, so a maximised window comes back maximised; show() alone
        // would leave it minimised.
        m_mainWindow->setWindowState((m_mainWindow->windowState() & ~Qt::WindowMinimized) |
                                     Qt::WindowActive);
        m_mainWindow->show();
        m_mainWindow->raise();
        m_mainWindow->activateWindow();
    }
    refreshTrayMenu();
}
