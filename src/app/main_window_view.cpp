// The View menu and the window's side of the views: the commands go to DayViews, and its
// signals reach the command states, the tick, skin mode and the title field.

#include "day_views.h"
#include "main_window.h"
#include "skin_mode_controller.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>

void MainWindow::setupViewCommands() {
    commands.addAction(commands.menu("viewMenu"), "listViewAction");
    commands.addAction(commands.menu("viewMenu"), "pieViewAction");
    commands.addAction(commands.menu("viewMenu"), "timelineViewAction");
    commands.addAction(commands.menu("viewMenu"), "dayCountViewAction");
    commands.addAction(commands.menu("viewMenu"), "weekCountViewAction");
    commands.menu("viewMenu")->addSeparator();
    commands.addAction(commands.menu("viewMenu"), "weeklyDisplayAction");
    // Enabled once a week schedule has been open.
    commands.action("weeklyDisplayAction")->setCheckable(true);
    commands.addAction(commands.menu("viewMenu"), "skinModeAction");
    commands.menu("viewMenu")->addSeparator();
    commands.addAction(commands.menu("viewMenu"), "oneHourScaleAction");
    commands.addAction(commands.menu("viewMenu"), "timeMarkAction");
    QMenu* clockMenu = commands.menu("viewMenu")->addMenu(QString());
    clockMenu->setObjectName(QStringLiteral("clockMenu"));
    commands.addAction(clockMenu, "clock12HourAction");
    commands.addAction(clockMenu, "clock24HourAction");
    commands.addAction(commands.menu("viewMenu"), "clockSecondsAction");
    commands.menu("viewMenu")->addSeparator();
    commands.addAction(commands.menu("viewMenu"), "startWithLastViewAction");

    // Check marks follow the window's state, never the click itself.
    const std::pair<QAction*, ViewType> views[] = {
        {commands.action("listViewAction"), ViewType::List},
        {commands.action("pieViewAction"), ViewType::Pie},
        {commands.action("timelineViewAction"), ViewType::Timeline},
        {commands.action("dayCountViewAction"), ViewType::DayCount},
        {commands.action("weekCountViewAction"), ViewType::WeekCount},
    };
    for (const auto& [action, type] : views) {
        action->setCheckable(type != ViewType::WeekCount);
        connect(action, &QAction::triggered, this,
                [this, type = type] { m_views->selectView(type); });
    }
    const std::pair<QToolButton*, ViewType> buttons[] = {
        {commands.button("listViewButton"), ViewType::List},
        {commands.button("pieViewButton"), ViewType::Pie},
        {commands.button("timelineViewButton"), ViewType::Timeline},
        {commands.button("dayCountViewButton"), ViewType::DayCount},
        {commands.button("weekCountViewButton"), ViewType::WeekCount},
    };
    for (const auto& [button, type] : buttons)
        connect(button, &QToolButton::clicked, this,
                [this, type = type] { m_views->selectView(type); });

    for (QAction* option :
         {commands.action("oneHourScaleAction"), commands.action("timeMarkAction"),
          commands.action("clock12HourAction"), commands.action("clock24HourAction"),
          commands.action("clockSecondsAction"), commands.action("startWithLastViewAction")})
        option->setCheckable(true);
    connect(commands.action("oneHourScaleAction"), &QAction::triggered, this,
            [this] { m_views->setOneHourScale(!m_views->options().oneHourScale); });
    connect(commands.action("timeMarkAction"), &QAction::triggered, this,
            [this] { m_views->setTimeMarkOn(!m_views->options().timeMarkOn); });
    connect(commands.action("clock12HourAction"), &QAction::triggered, this,
            [this] { m_views->setClock24H(false); });
    connect(commands.action("clock24HourAction"), &QAction::triggered, this,
            [this] { m_views->setClock24H(true); });
    connect(commands.action("clockSecondsAction"), &QAction::triggered, this,
            [this] { m_views->setClockSeconds(!m_views->options().clockSeconds); });
    connect(commands.action("startWithLastViewAction"), &QAction::triggered, this,
            [this] { m_views->setStartWithLastView(!m_views->options().startWithLastView); });
    connect(commands.action("weeklyDisplayAction"), &QAction::triggered, &fileCommands,
            &DayFileCommands::toggleWeeklyDisplay);
}

void MainWindow::connectViews() {
    connect(m_views, &DayViews::viewShown, this, [this](ViewType type) {
        m_skinMode->setAvailable(type == ViewType::Pie || type == ViewType::Timeline);
        updateCommandStates();
        onTimerTick();
    });
    connect(m_views, &DayViews::optionsChanged, this, [this] {
        updateCommandStates();
        tickSoon();
    });
    connect(m_views, &DayViews::headingChanged, this, &MainWindow::showHeading);
}

void MainWindow::showHeading(const QString& heading) {
    if (heading.isNull()) {
        titleEdit->setText(document.title());
        return;
    }
    // The heading takes the title's place on screen; the day keeps its title.
    const QSignalBlocker keepTitle(titleEdit);
    titleEdit->setText(heading);
}
