// Sleep and resume of the computer: the alarms fall silent before it sleeps and catch up
// as soon as it wakes.

#include "logind_sleep_watcher.h"
#include "main_window.h"

#include <QTimer>

void MainWindow::setupSleepWatch() {
    if (services.sleepWatcher == nullptr) {
        ownSleepWatcher = std::make_unique<LogindSleepWatcher>();
        services.sleepWatcher = ownSleepWatcher.get();
    }
    services.sleepWatcher->setHandler([this](SleepEvent event) { onSleepEvent(event); });
}

void MainWindow::onSleepEvent(SleepEvent event) {
    if (event == SleepEvent::GoingToSleep) {
        computerAsleep = true;
        stopAlarmSound();
        return;
    }
    // The tick's own check, at once: a tick may be far off, and what was missed should be
    // told (and the running item rung) the moment the screen is back. Before the window
    // follows the clock there is nothing to catch up.
    if (tickTimer->isActive())
        onTimerTick();
    computerAsleep = false;
}
