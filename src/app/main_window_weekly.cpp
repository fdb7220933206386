// Week schedule files: the weekday panel's signals, the week's and the follower's reach the
// window, and the week schedule dialog commands.

#include "main_window.h"
#include "week_schedule_dialog.h"
#include "week_schedule_file.h"

#include <QAction>

void MainWindow::setupWeekCommands() {
    commands.addAction(commands.menu("weekMenu"), "weekScheduleDialogAction");
    connect(commands.action("weekScheduleDialogAction"), &QAction::triggered, this,
            &MainWindow::openWeekDialog);
    commands.addAction(nullptr, "weekAutoOpenAction");
    connect(commands.action("weekAutoOpenAction"), &QAction::triggered, this,
            &MainWindow::toggleWeekAutoOpen);
}

void MainWindow::connectWeek() {
    connect(&week, &WeekContext::shownWeekdayChanged, &follower, &ClockFollower::followToday);
    connect(&week, &WeekContext::weeklyModeChanged, this, [this] {
        follower.followToday();
        updateCommandStates();
    });
    connect(&follower, &ClockFollower::followedDayChanged, this, &MainWindow::showOtherWeekdayLine);
    connect(&follower, &ClockFollower::runningItemFollowed, this,
            &MainWindow::onRunningItemFollowed);
    // The day saved may be today's file too (a week may name one file on several days).
    connect(&document, &DayDocument::saved, this, [this] {
        if (follower.showsOtherWeekday())
            follower.followToday();
    });
}

void MainWindow::openWeekDialog() {
    WeekScheduleDialog dialog(services.prompter, services.fileDialogs, this);
    if (!week.weekFilePath().isEmpty() && WeekScheduleFile().isWeekFile(week.weekFilePath()))
        dialog.loadWeekFile(week.weekFilePath());
    dialog.exec();
    week.setWeekFilePath(dialog.fileName());
}

void MainWindow::toggleWeekAutoOpen() {
    WeekScheduleDialog dialog(services.prompter, services.fileDialogs, this);
    if (dialog.exec() == QDialog::Accepted && dialog.dayWasChosen())
        for (int i = 0; i < 7; ++i)
            week.setDayFile(i, dialog.dayFile(i));
    weekPanel->showAutoOpen();
}
