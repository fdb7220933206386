// The one-second tick: follows the clock and hands the time and the running item to
// everything that shows it. Each receiver repaints only when what it shows changed.

#include "calendar_side_panel.h"
#include "clock.h"
#include "current_item_view.h"
#include "main_window.h"
#include "schedule_list.h"
#include "skin_mode_controller.h"

#include <QDateTime>
#include <QLabel>

namespace {

ScheduleTime timeOfDay(const QDateTime& now) {
    const QTime time = now.time();
    return ScheduleTime(quint8(time.hour()), quint8(time.minute()), quint8(time.second()));
}

} // namespace

void MainWindow::onTimerTick() {
    const QDateTime clockNow = services.clock->now();
    const ScheduleTime now = timeOfDay(clockNow);
    moveTimeMark(now);

    follower.follow(clockNow);

    markRunningRow();
    updateSidePanel(now);

    m_skinMode->showTime(now);

    weekPanel->markToday();
    scheduleNextTick(clockNow);
}

void MainWindow::followNewDay() {
    const ScheduleTime now = timeOfDayNow();
    follower.followRunningItem();
    // Between two items a panel keeps showing the last one, which belongs to the other day:
    // it starts empty.
    if (calendarSidePanel != nullptr)
        calendarSidePanel->currentItemView->clearItem();
    updateSidePanel(now);
}
