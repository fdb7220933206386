// SPDX-License-Identifier: GPL-3.0-or-later
// Week schedule files: the weekday panel's signals, the week's and the follower's reach the
// window, and the week schedule dialog commands.

#include "main_window.h"
#include "week_schedule_dialog.h"
#include "week_schedule_file.h"

#include <QAction>

void MainWindow::setupWeekCommands() {
    connect(m_commands.action("weekScheduleDialogAction"), &QAction::triggered, this,
            &MainWindow::openWeekDialog);
    m_commands.addAction(nullptr, "weekAutoOpenAction");
    connect(m_commands.action("weekAutoOpenAction"), &QAction::triggered, this,
            &MainWindow::toggleWeekAutoOpen);
}

void MainWindow::connectWeek() {
    connect(&m_week, &WeekContext::shownWeekdayChanged, &m_follower, &ClockFollower::followToday);
    connect(&m_week, &WeekContext::weeklyModeChanged, this, [this] {
        m_follower.followToday();
        updateCommandStates();
    });
    connect(&m_follower, &ClockFollower::followedDayChanged, this,
            &MainWindow::showOtherWeekdayLine);
    connect(&m_follower, &ClockFollower::runningItemFollowed, this,
            &MainWindow::onRunningItemFollowed);
    // The day saved may be today's file too (a week may name one file on several days).
    connect(&m_document, &DayDocument::saved, this, [this] {
        if (m_follower.showsOtherWeekday())
            m_follower.followToday();
    });
}

void MainWindow::openWeekDialog() {
    WeekScheduleDialog dialog(m_services.prompter, m_services.fileDialogs, this);
    if (!m_week.weekFilePath().isEmpty() && WeekScheduleFile().isWeekFile(m_week.weekFilePath()))
        dialog.loadWeekFile(m_week.weekFilePath());
    dialog.exec();
    m_week.setWeekFilePath(dialog.fileName());
}

void MainWindow::toggleWeekAutoOpen() {
    WeekScheduleDialog dialog(m_services.prompter, m_services.fileDialogs, this);
    if (dialog.exec() == QDialog::Accepted && dialog.dayWasChosen())
        for (int i = 0; i < 7; ++i)
            m_week.setDayFile(i, dialog.dayFile(i));
    m_weekPanel->showAutoOpen();
}
