// Today stays today: with a week open, looking at another weekday's plan must not move the
// clock panel and the alarms to that day. They follow today's day file, read on its own,
// and move on to the next day's file at midnight.

#include "main_window.h"
#include "schedule_file.h"
#include "schedule_list.h"
#include "usable_day_file.h"
#include "weekday.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

bool MainWindow::showsOtherWeekday() const {
    return weeklyMode && openedWeekday >= 0 && openedWeekday < 7 && openedWeekday != todayWeekday();
}

const DayPlan& MainWindow::clockPlan() const {
    return showsOtherWeekday() ? todaysPlan : dayPlan;
}

void MainWindow::followToday() {
    followedWeekday = todayWeekday();
    const bool other = showsOtherWeekday();
    if (other)
        readTodaysPlan();
    showOtherWeekdayLine(other);
    followRunningItem();
}

void MainWindow::readTodaysPlan() {
    // A day without a usable file is a day without alarms, never the day shown.
    todaysPlan.clear(false);
    const QString path = weekSchedule.dayFile(todayWeekday());
    if (!isUsableDayFile(path))
        return;
    ScheduleFile file;
    file.setPath(path);
    if (const DayPlan* read = file.read())
        todaysPlan.assign(*read);
}

void MainWindow::showOtherWeekdayLine(bool other) {
    for (int i = 0; i < 7; ++i) {
        QFont font = weekdayButtons[i]->font();
        font.setBold(other && i == openedWeekday);
        font.setUnderline(other && i == openedWeekday);
        weekdayButtons[i]->setFont(font);
    }
    const int editTop = titleEdit->y();
    const int editHeight = titleEdit->height();
    if (!other) {
        otherWeekdayLabel->hide();
        titleEdit->setGeometry(0, editTop, titlePanel->width(), editHeight);
        return;
    }
    otherWeekdayLabel->setText(
        tr("Not today: %1 is shown; the clock and alarms follow %2")
            .arg(weekday::caption(openedWeekday), weekday::caption(todayWeekday())));
    const int labelWidth = otherWeekdayLabel->sizeHint().width() + 8;
    const int titleWidth = qMax(titlePanel->width() / 3, titlePanel->width() - labelWidth);
    titleEdit->setGeometry(0, editTop, titleWidth, editHeight);
    otherWeekdayLabel->setGeometry(titleWidth, 0, titlePanel->width() - titleWidth,
                                   titlePanel->height());
    otherWeekdayLabel->show();
}

void MainWindow::followRunningItem() {
    currentIndex = clockPlan().frameAt(timeOfDayNow());
    refreshCurrentFrame();
    m_application.followRunningItem(currentFrame);
    if (listView != nullptr)
        listView->setRunningIndex(showsOtherWeekday() ? dayPlan.capacity() : currentIndex);
    tickSoon();
}
