// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu and the window's side of the views: the commands go to DayViews, and its
// signals reach the command states, the tick, skin mode and the title field.

#include "day_views.h"
#include "main_window.h"
#include "skin_mode_controller.h"
#include "tick_timer.h"

#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>

void MainWindow::setupViewCommands() {
    QMenu* viewMenu = m_commands.menu("viewMenu");
    m_commands.addActions(viewMenu, {"listViewAction", "pieViewAction", "timelineViewAction",
                                     "dayCountViewAction", "weekCountViewAction", nullptr,
                                     "weeklyDisplayAction", "skinModeAction", nullptr,
                                     "oneHourScaleAction", "timeMarkAction"});
    // Enabled once a week schedule has been open.
    m_commands.action("weeklyDisplayAction")->setCheckable(true);
    QMenu* clockMenu = viewMenu->addMenu(QString());
    clockMenu->setObjectName(QStringLiteral("clockMenu"));
    m_commands.addActions(clockMenu, {"clock12HourAction", "clock24HourAction"});
    m_commands.addActions(viewMenu, {"clockSecondsAction", nullptr, "startWithLastViewAction"});

    // Check marks follow the window's state, never the click itself.
    const std::pair<QAction*, ViewType> views[] = {
        {m_commands.action("listViewAction"), ViewType::List},
        {m_commands.action("pieViewAction"), ViewType::Pie},
        {m_commands.action("timelineViewAction"), ViewType::Timeline},
        {m_commands.action("dayCountViewAction"), ViewType::DayCount},
        {m_commands.action("weekCountViewAction"), ViewType::WeekCount},
    };
    // One view at a time (the week count carries no mark): radio items.
    auto* viewGroup = new QActionGroup(viewMenu);
    for (const auto& [action, type] : views) {
        action->setCheckable(type != ViewType::WeekCount);
        if (action->isCheckable())
            viewGroup->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, type = type] { m_views->selectView(type); });
    }
    const std::pair<QToolButton*, ViewType> buttons[] = {
        {m_commands.button("listViewButton"), ViewType::List},
        {m_commands.button("pieViewButton"), ViewType::Pie},
        {m_commands.button("timelineViewButton"), ViewType::Timeline},
        {m_commands.button("dayCountViewButton"), ViewType::DayCount},
        {m_commands.button("weekCountViewButton"), ViewType::WeekCount},
    };
    for (const auto& [button, type] : buttons)
        connect(button, &QToolButton::clicked, this,
                [this, type = type] { m_views->selectView(type); });

    for (QAction* option :
         {m_commands.action("oneHourScaleAction"), m_commands.action("timeMarkAction"),
          m_commands.action("clock12HourAction"), m_commands.action("clock24HourAction"),
          m_commands.action("clockSecondsAction"), m_commands.action("startWithLastViewAction")})
        option->setCheckable(true);
    // The clock is either 12-hour or 24-hour: radio items.
    auto* clockGroup = new QActionGroup(clockMenu);
    clockGroup->addAction(m_commands.action("clock12HourAction"));
    clockGroup->addAction(m_commands.action("clock24HourAction"));
    connect(m_commands.action("oneHourScaleAction"), &QAction::triggered, this,
            [this] { m_views->setOneHourScale(!m_views->options().oneHourScale); });
    connect(m_commands.action("timeMarkAction"), &QAction::triggered, this,
            [this] { m_views->setTimeMarkOn(!m_views->options().timeMarkOn); });
    connect(m_commands.action("clock12HourAction"), &QAction::triggered, this,
            [this] { m_views->setClock24H(false); });
    connect(m_commands.action("clock24HourAction"), &QAction::triggered, this,
            [this] { m_views->setClock24H(true); });
    connect(m_commands.action("clockSecondsAction"), &QAction::triggered, this,
            [this] { m_views->setClockSeconds(!m_views->options().clockSeconds); });
    connect(m_commands.action("startWithLastViewAction"), &QAction::triggered, this,
            [this] { m_views->setStartWithLastView(!m_views->options().startWithLastView); });
    connect(m_commands.action("weeklyDisplayAction"), &QAction::triggered, &m_fileCommands,
            &DayFileCommands::toggleWeeklyDisplay);
}

void MainWindow::connectViews() {
    connect(m_views, &DayViews::viewShown, this, [this](ViewType type) {
        m_skinMode->setAvailable(type == ViewType::Pie || type == ViewType::Timeline);
        updateCommandStates();
        // The view shows the time at once; at start-up the start's own tick, just after,
        // does that.
        if (m_tickTimer->isActive())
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
        m_titleEdit->setText(m_document.title());
        return;
    }
    // The heading takes the title's place on screen; the day keeps its title.
    const QSignalBlocker keepTitle(m_titleEdit);
    m_titleEdit->setText(heading);
}
