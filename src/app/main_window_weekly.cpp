// Week schedule files: the weekday panel, opening a week and its days, the two markers
// and the week schedule dialog commands.

#include "clock.h"
#include "color_value.h"
#include "main_window.h"
#include "message_catalogue.h"
#include "prompter.h"
#include "recent_files_menu.h"
#include "usable_day_file.h"
#include "week_schedule_dialog.h"
#include "week_schedule_file.h"
#include "weekday.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int buttonTop = 1;
constexpr int buttonHeight = 30;
constexpr int todayLeft = 4;
constexpr int todayWidth = 100;
constexpr int firstWeekdayLeft = todayLeft + todayWidth + 20;
constexpr int weekdayWidth = 50;
constexpr int weekdayGap = 5;
constexpr int markSize = 6;
constexpr quint32 todayMarkColor = 0xFF0000;  // blue
constexpr quint32 openedMarkColor = 0xFF00FF; // fuchsia

const char* const weekdayButtonNames[7] = {"sundayButton",    "mondayButton",   "tuesdayButton",
                                           "wednesdayButton", "thursdayButton", "fridayButton",
                                           "saturdayButton"};

QWidget* makeMark(QWidget* parent, const char* name, quint32 color) {
    auto* mark = new QWidget(parent);
    mark->setObjectName(QLatin1String(name));
    mark->setAutoFillBackground(true);
    QPalette palette = mark->palette();
    palette.setColor(QPalette::Window, toQColor(color));
    mark->setPalette(palette);
    mark->resize(markSize, markSize);
    // Clicks on the mark belong to the button under it.
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark->hide();
    return mark;
}

void placeMark(QWidget* mark, const QWidget* button, int left, int top) {
    mark->move(button->pos() + QPoint(left, top));
    mark->show();
    mark->raise();
}

} // namespace

void MainWindow::setupWeekCommands() {
    todayButton = new QToolButton(weekPanel);
    todayButton->setObjectName(QStringLiteral("todayButton"));
    connect(todayButton, &QToolButton::clicked, this,
            [this] { fileCommands.openWeekday(follower.todayWeekday()); });
    for (int i = 0; i < 7; ++i) {
        auto* button = new QPushButton(weekPanel);
        button->setObjectName(QLatin1String(weekdayButtonNames[i]));
        connect(button, &QPushButton::clicked, this, [this, i] { fileCommands.openWeekday(i); });
        weekdayButtons[i] = button;
    }
    openWeekFileButton = new QToolButton(weekPanel);
    openWeekFileButton->setObjectName(QStringLiteral("openWeekFileButton"));
    openWeekFileButton->setLayoutDirection(Qt::RightToLeft);
    weekAutoOpenCheckBox = new QCheckBox(weekPanel);
    weekAutoOpenCheckBox->setObjectName(QStringLiteral("weekAutoOpenCheckBox"));
    weekAutoOpenCheckBox->hide();
    connect(weekAutoOpenCheckBox, &QCheckBox::clicked, this,
            [this](bool checked) { setWeekAutoOpen(checked, true); });
    todayMark = makeMark(weekPanel, "todayMark", todayMarkColor);
    openWeekdayMark = makeMark(weekPanel, "openWeekdayMark", openedMarkColor);

    commands.addAction(commands.menu("weekMenu"), "weekScheduleDialogAction");
    connect(commands.action("weekScheduleDialogAction"), &QAction::triggered, this,
            &MainWindow::openWeekDialog);
    commands.addAction(nullptr, "weekAutoOpenAction");
    connect(commands.action("weekAutoOpenAction"), &QAction::triggered, this,
            &MainWindow::toggleWeekAutoOpen);
}

void MainWindow::setupWeekPanel() {
    openWeekFileButton->hide();
    todayButton->setGeometry(todayLeft, buttonTop, todayWidth, buttonHeight);
    for (int i = 0; i < 7; ++i) {
        weekdayButtons[i]->setGeometry(firstWeekdayLeft + i * (weekdayWidth + weekdayGap),
                                       buttonTop, weekdayWidth, buttonHeight);
    }
    refreshWeekButtons(week.schedule());
    openWeekdayMark->hide();
}

void MainWindow::connectWeek() {
    connect(&week, &WeekContext::weekOpened, this, [this] { refreshWeekButtons(week.schedule()); });
    connect(&week, &WeekContext::shownWeekdayChanged, this, &MainWindow::markOpenWeekday);
    connect(&week, &WeekContext::weeklyModeChanged, this, &MainWindow::showWeeklyMode);
    connect(&fileCommands, &DayFileCommands::weekdayUnavailable, this,
            [this](int weekday) { weekdayButtons[weekday]->setEnabled(false); });
    connect(&follower, &ClockFollower::followedDayChanged, this, &MainWindow::showOtherWeekdayLine);
    connect(&follower, &ClockFollower::runningItemFollowed, this,
            &MainWindow::onRunningItemFollowed);
    // The day saved may be today's file too (a week may name one file on several days).
    connect(&document, &DayDocument::saved, this, [this] {
        if (follower.showsOtherWeekday())
            follower.followToday();
    });
}

void MainWindow::refreshWeekButtons(const WeekSchedule& config) {
    for (int i = 0; i < 7; ++i) {
        const QString path = config.dayFile(i);
        weekdayButtons[i]->setEnabled(isUsableDayFile(path));
        weekdayButtons[i]->setToolTip(path);
    }
    todayButton->setEnabled(weekdayButtons[follower.todayWeekday()]->isEnabled());
    todayMarkedWeekday = -1;
    markToday();
}

void MainWindow::disableWeekButtons() {
    for (QPushButton* button : weekdayButtons)
        button->setEnabled(false);
    todayButton->setEnabled(false);
}

void MainWindow::markOpenWeekday(int weekday) {
    if (weekday >= 0 && weekday < 7 && weekdayButtons[weekday]->isEnabled())
        placeMark(openWeekdayMark, weekdayButtons[weekday], 4, 4);
    else
        openWeekdayMark->hide();
    follower.followToday();
}

void MainWindow::markToday() {
    const int today = follower.todayWeekday();
    if (today == todayMarkedWeekday && !todayMark->isHidden())
        return;
    placeMark(todayMark, weekdayButtons[today], 4, 20);
    todayMarkedWeekday = today;
}

void MainWindow::showWeeklyMode(bool on) {
    follower.followToday();
    updateCommandStates();
    if (!on)
        disableWeekButtons();
}

void MainWindow::setWeekAutoOpen(bool on, bool fromCheckBox) {
    week.schedule().setAutoOpen(on);
    if (!fromCheckBox)
        weekAutoOpenCheckBox->setChecked(on);
}

void MainWindow::applyWeekSettings() {
    setWeekAutoOpen(week.schedule().autoOpen(), false);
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
    setWeekAutoOpen(week.schedule().autoOpen(), false);
}
