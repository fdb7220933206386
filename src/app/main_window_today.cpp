// Today stays today: with a week open and another weekday shown, the title area says so
// and the list marks no running row; the clock follower keeps the alarms on today's file.

#include "day_views.h"
#include "main_window.h"
#include "schedule_list.h"
#include "weekday.h"

#include <QLabel>
#include <QLineEdit>

void MainWindow::showOtherWeekdayLine(bool other) {
    const int editTop = titleEdit->y();
    const int editHeight = titleEdit->height();
    if (!other) {
        otherWeekdayLabel->hide();
        titleEdit->setGeometry(0, editTop, titlePanel->width(), editHeight);
        return;
    }
    otherWeekdayLabel->setText(
        tr("Not today: %1 is shown; the clock and alarms follow %2")
            .arg(weekday::caption(week.shownWeekday()), weekday::caption(follower.todayWeekday())));
    const int labelWidth = otherWeekdayLabel->sizeHint().width() + 8;
    const int titleWidth = qMax(titlePanel->width() / 3, titlePanel->width() - labelWidth);
    titleEdit->setGeometry(0, editTop, titleWidth, editHeight);
    otherWeekdayLabel->setGeometry(titleWidth, 0, titlePanel->width() - titleWidth,
                                   titlePanel->height());
    otherWeekdayLabel->show();
}

void MainWindow::onRunningItemFollowed() {
    markRunningRow();
    tickSoon();
}

void MainWindow::markRunningRow() {
    if (ScheduleList* list = m_views->listView())
        list->setRunningIndex(follower.showsOtherWeekday() ? document.plan().capacity()
                                                           : follower.runningIndex());
}
