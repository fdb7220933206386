// The tray icon: the window hidden and shown from the tray, and the program kept running
// there when the window is closed.

#include "alarm_commands.h"
#include "clock_texts.h"
#include "interface_language.h"
#include "main_window.h"
#include "sound_out.h"
#include "tray_icon.h"
#include "tray_tool_tip.h"

#include <QSystemTrayIcon>

void MainWindow::setupTrayIcon() {
    if (trayIcon != nullptr)
        return;
    // The window icon is set by then (completeStartUp): the tray shows the same, not decoded again.
    trayIcon = new TrayIcon(windowIcon(), this);
    connect(trayIcon, &TrayIcon::menuAboutToShow, this, &MainWindow::refreshTrayMenu);
    connect(trayIcon, &TrayIcon::showHideRequested, this, &MainWindow::showOrHideFromTray);
    connect(trayIcon, &TrayIcon::stopSoundRequested, this, &MainWindow::stopAlarmSound);
    connect(trayIcon, &TrayIcon::alarmsSwitched, this,
            [this](bool on) { alarmCommands->setAlarmsOn(on); });
    connect(trayIcon, &TrayIcon::quitRequested, this, &MainWindow::quitProgram);
    updateTray(timeOfDayNow());
    trayIcon->show();
}

bool MainWindow::trayAvailable() const {
    return services.trayAvailable ? services.trayAvailable()
                                  : QSystemTrayIcon::isSystemTrayAvailable();
}

bool MainWindow::keepsRunningInTray() const {
    return alarmSettings.keepRunningInTray() && trayIcon != nullptr && trayAvailable();
}

void MainWindow::updateTray(const ScheduleTime& now) {
    if (trayIcon == nullptr)
        return;
    // Never an invisible program with no way back.
    if (hiddenInTray && !trayAvailable())
        bringWindowBack();
    // The tooltip shows the item and the hours and minutes left, nothing finer.
    TrayToolTipSource source;
    if (const ScheduleFrame* item = follower.runningItem(); item != nullptr) {
        source.item = item->name();
        source.minutesLeft = clock_texts::remainingTime(item->end(), now).totalSeconds() / 60;
    }
    source.language = uiLanguage();
    if (source != trayToolTipSource) {
        trayToolTipSource = source;
        trayIcon->setToolTipText(trayToolTip(follower.runningItem(), now));
    }
    refreshTrayMenu();
}

void MainWindow::refreshTrayMenu() {
    const bool soundPlaying = alarm.isRinging() || services.sound->isPlaying();
    trayIcon->setMenuState(isVisible() && !isMinimized(), soundPlaying, alarmCommands->alarmsOn());
}

void MainWindow::showOrHideFromTray() {
    if (isVisible() && !isMinimized())
        hideToTray();
    else
        bringWindowBack();
}

void MainWindow::hideToTray() {
    hide();
    hiddenInTray = true;
    refreshTrayMenu();
}

void MainWindow::bringWindowBack() {
    hiddenInTray = false;
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    if (trayIcon != nullptr)
        refreshTrayMenu();
}

void MainWindow::quitProgram() {
    // The save question needs the window whose edits it is about.
    if (!isVisible() && document.isModified())
        bringWindowBack();
    quitRequested = true;
    close();
    quitRequested = false;
}
