// SPDX-License-Identifier: GPL-3.0-or-later
// Today stays today: with a week open and another weekday shown, the title area says so
// and the list marks no running row; the clock follower keeps the alarms on today's file.

#include "day_views.h"
#include "main_window.h"
#include "schedule_list.h"
#include "weekday.h"

#include <QLabel>
#include <QLineEdit>

void MainWindow::showOtherWeekdayLine(bool other) {
    const int editTop = m_titleEdit->y();
    const int editHeight = m_titleEdit->height();
    if (!other) {
        m_otherWeekdayLabel->hide();
        m_titleEdit->setGeometry(0, editTop, m_titlePanel->width(), editHeight);
        return;
    }
    m_otherWeekdayLabel->setText(tr("Not today: %1 is shown; the clock and alarms follow %2")
                                     .arg(weekday::caption(m_week.shownWeekday()),
                                          weekday::caption(m_follower.todayWeekday())));
    const int labelWidth = m_otherWeekdayLabel->sizeHint().width() + 8;
    const int titleWidth = qMax(m_titlePanel->width() / 3, m_titlePanel->width() - labelWidth);
    m_titleEdit->setGeometry(0, editTop, titleWidth, editHeight);
    m_otherWeekdayLabel->setGeometry(titleWidth, 0, m_titlePanel->width() - titleWidth,
                                     m_titlePanel->height());
    m_otherWeekdayLabel->show();
}

void MainWindow::onRunningItemFollowed() {
    markRunningRow();
    tickSoon();
}

void MainWindow::markRunningRow() {
    if (ScheduleList* list = m_views->listView())
        list->setRunningIndex(m_follower.showsOtherWeekday() ? m_document.plan().capacity()
                                                             : m_follower.runningIndex());
}
