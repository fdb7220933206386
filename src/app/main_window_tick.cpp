// SPDX-License-Identifier: GPL-3.0-or-later
// The one-second tick: follows the clock and hands the time and the running item to
// everything that shows it. Each receiver repaints only when what it shows changed.

#include "clock.h"
#include "day_views.h"
#include "main_window.h"
#include "skin_mode_controller.h"

#include <QDateTime>

void MainWindow::onTimerTick() {
    const QDateTime clockNow = m_services.clock->now();
    const ScheduleTime now = ScheduleTime::fromTime(clockNow.time());
    m_views->moveTimeMark(now);

    m_follower.follow(clockNow);

    markRunningRow();
    m_views->updateSidePanel(now);

    m_skinMode->showTime(now);

    m_weekPanel->markToday();
    scheduleNextTick(clockNow);
}

void MainWindow::followNewDay() {
    m_follower.followRunningItem();
    m_views->showRunningItemOfNewDay();
}
