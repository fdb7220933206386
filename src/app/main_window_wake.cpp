// SPDX-License-Identifier: GPL-3.0-or-later
// When the tick timer wakes next. With seconds on screen it ticks every second; without
// them it sleeps until the next moment something shown or an alarm changes, so a day open
// in the list costs next to nothing while it sits idle.

#include "clock.h"
#include "day_views.h"
#include "main_window.h"
#include "skin_mode_controller.h"
#include "tick_timer.h"
#include "tick_wake.h"

#include <QDateTime>
#include <QTimer>

tick_wake::WakeNeeds MainWindow::tickWakeNeeds(const QTime& now) const {
    tick_wake::WakeNeeds needs;
    // The skin clock always shows seconds; a ringing sound repeats on the tick.
    needs.everySecond = m_views->options().clockSeconds || m_skinMode->isActive() ||
                        m_application.alarmsNeedEverySecond();
    if (needs.everySecond)
        return needs;
    needs.secondsOfDay = tick_wake::itemTurnsOffMinute(m_follower.followedPlan());
    // The countdown shows whole minutes left: they turn a second after the second the
    // running item ends on.
    if (const ScheduleFrame* item = m_follower.runningItem(); item != nullptr)
        needs.secondsOfMinute.append((item->end().second() + 1) % 60);
    // The list's dot moves down its row as the item runs, a pixel every few seconds on a
    // short item.
    if (const auto move = m_views->secondsToListDotMove(60))
        needs.secondsOfDay.append((now.msecsSinceStartOfDay() / 1000 + *move) %
                                  tick_wake::kDaySeconds);
    // The snoozed alarm comes back on the first tick at or after its time.
    if (const auto due = m_application.alarm().snoozeDue())
        needs.secondsOfDay.append(due->time().addMSecs(999).msecsSinceStartOfDay() / 1000);
    return needs;
}

void MainWindow::scheduleNextTick(const QDateTime& now) {
    if (m_tickTimer->isActive())
        m_tickTimer->startLanding(tick_wake::msToNextTick(now.time(), tickWakeNeeds(now.time())));
}

void MainWindow::tickSoon() {
    if (m_tickTimer->isActive())
        m_tickTimer->startLanding(
            tick_wake::msToNextTick(m_services.clock->now().time(), {true, {}, {}}));
}
