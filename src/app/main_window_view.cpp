// View selection and the display options.

#include "clock.h"
#include "count_bar_graph.h"
#include "default_item_names.h"
#include "item_name_pool.h"
#include "main_window.h"
#include "message_catalogue.h"
#include "prompter.h"
#include "schedule_file.h"
#include "schedule_list.h"
#include "schedule_pie.h"
#include "schedule_timeline.h"
#include "skin_mode_controller.h"
#include "time_totals.h"

#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>

#include <array>
#include <memory>

namespace {

constexpr int itemPoolCapacity = 50;
// Room the count views leave around themselves in the view panel.
constexpr int countMargin = 40;

int hourLabelStep(bool oneHourScale) {
    return oneHourScale ? 1 : 3;
}

} // namespace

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
        connect(action, &QAction::triggered, this, [this, type = type] { selectView(type); });
    }
    const std::pair<QToolButton*, ViewType> buttons[] = {
        {commands.button("listViewButton"), ViewType::List},
        {commands.button("pieViewButton"), ViewType::Pie},
        {commands.button("timelineViewButton"), ViewType::Timeline},
        {commands.button("dayCountViewButton"), ViewType::DayCount},
        {commands.button("weekCountViewButton"), ViewType::WeekCount},
    };
    for (const auto& [button, type] : buttons)
        connect(button, &QToolButton::clicked, this, [this, type = type] { selectView(type); });

    for (QAction* option :
         {commands.action("oneHourScaleAction"), commands.action("timeMarkAction"),
          commands.action("clock12HourAction"), commands.action("clock24HourAction"),
          commands.action("clockSecondsAction"), commands.action("startWithLastViewAction")})
        option->setCheckable(true);
    connect(commands.action("oneHourScaleAction"), &QAction::triggered, this,
            [this] { setOneHourScale(!oneHourScale); });
    connect(commands.action("timeMarkAction"), &QAction::triggered, this,
            [this] { setTimeMarkOn(!timeMarkOn); });
    connect(commands.action("clock12HourAction"), &QAction::triggered, this,
            [this] { setClock24H(false, nullptr); });
    connect(commands.action("clock24HourAction"), &QAction::triggered, this,
            [this] { setClock24H(true, nullptr); });
    connect(commands.action("clockSecondsAction"), &QAction::triggered, this,
            [this] { setClockSeconds(!clockSeconds, nullptr); });
    connect(commands.action("startWithLastViewAction"), &QAction::triggered, this,
            [this] { setStartWithLastView(!startWithLastView); });
    connect(commands.action("weeklyDisplayAction"), &QAction::triggered, &fileCommands,
            &DayFileCommands::toggleWeeklyDisplay);
}

ScheduleTime MainWindow::timeOfDayNow() const {
    const QTime time = services.clock->now().time();
    return ScheduleTime(quint8(time.hour()), quint8(time.minute()), quint8(time.second()));
}

bool MainWindow::hasListView() const {
    return listView != nullptr;
}

std::optional<QImage> MainWindow::shownGraphPicture() const {
    switch (viewType) {
    case ViewType::List:
        break;
    case ViewType::Pie:
        if (pieView != nullptr)
            return pieView->picture();
        break;
    case ViewType::Timeline:
        if (timelineView != nullptr)
            return timelineView->picture();
        break;
    case ViewType::DayCount:
    case ViewType::WeekCount:
        if (countView != nullptr)
            return countView->picture();
        break;
    }
    return std::nullopt;
}

void MainWindow::fillItemPool() {
    if (itemPool == nullptr)
        itemPool = new ItemNamePool(itemPoolCapacity, this);
    // In the language of the start; they follow a change of language (renameDefaultItems)
    // until the user makes them theirs.
    for (const DefaultItemName& item : DefaultItemNames)
        if (itemPool->learnDefault(item.name(), item.color, QLatin1String(item.source)) ==
            ItemNamePool::Full)
            break;
}

void MainWindow::renameDefaultItems() {
    if (itemPool == nullptr)
        return;
    itemPool->renameDefaults([](const QString& source) {
        for (const DefaultItemName& item : DefaultItemNames)
            if (source == QLatin1String(item.source))
                return item.name();
        return source;
    });
}

void MainWindow::offerPlanToItemPool() {
    if (itemPool == nullptr)
        return;
    const DayPlan& plan = document.plan();
    for (int i = 0; i < plan.count(); ++i) {
        const ScheduleFrame* frame = plan.item(i);
        if (frame == nullptr || frame->name().isEmpty())
            continue;
        if (itemPool->learn(frame->name(), frame->color()) == ItemNamePool::Full)
            break;
    }
}

namespace {

// Destroys a view object and clears the window's pointer to it.
template <class View> void dropView(View*& view) {
    delete view;
    view = nullptr;
}

} // namespace

void MainWindow::selectView(ViewType type) {
    if (type != ViewType::List && session.isActive()) {
        services.prompter->ask(message(kMsgWarningTitle), message(kMsgNoViewSwitchWhileScheduling),
                               PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    if (type == ViewType::WeekCount && week.weekFilePath().isEmpty()) {
        services.prompter->ask(message(kMsgErrorTitle), message(kMsgWeekFileNotOpen),
                               PromptButtons::Ok, PromptIcon::Error);
        return;
    }
    // Start-up settles on one view (the start-up file and the remembered view may each
    // choose one) and builds only that one, once, at its end.
    if (viewBuildDeferred) {
        viewType = type;
        return;
    }
    // The list's cursor survives the other views.
    if (type != ViewType::List && listView != nullptr) {
        if (listView->cursorRow() >= 1) {
            savedListRow = listView->cursorRow();
            savedListCol = listView->cursorColumn();
        }
        dropView(listView);
    }
    if (type != ViewType::Pie)
        dropView(pieView);
    if (type != ViewType::Timeline)
        dropView(timelineView);
    if (type != ViewType::DayCount && type != ViewType::WeekCount)
        dropView(countView);
    viewType = type;

    switch (type) {
    case ViewType::List:
        m_skinMode->setAvailable(false);
        if (listView == nullptr)
            buildListView();
        showPlanInView();
        placeListCursor();
        break;
    case ViewType::Pie:
        if (pieView == nullptr)
            buildPieView();
        showPlanInView();
        m_skinMode->setAvailable(true);
        break;
    case ViewType::Timeline:
        if (timelineView == nullptr)
            buildTimelineView();
        showPlanInView();
        m_skinMode->setAvailable(true);
        break;
    case ViewType::DayCount:
    case ViewType::WeekCount:
        m_skinMode->setAvailable(false);
        if (countView == nullptr) {
            countView = new CountBarGraph(viewPanel);
            countView->setObjectName(QStringLiteral("countView"));
            countView->move(20, 20);
            countView->show();
        }
        if (type == ViewType::DayCount)
            showPlanInView();
        else
            showWeekScheduleCount();
        break;
    default:
        break;
    }

    updateCommandStates();
    onTimerTick();
}

void MainWindow::buildListView() {
    listView = new ScheduleList(viewPanel);
    listView->setObjectName(QStringLiteral("listView"));
    listView->setGeometry(0, 0, viewPanel->width(), viewPanel->height());
    listView->setupGrid(listView->rowsFor(document.plan().count()));
    listView->setSession(&session);
    listView->setListHeight(viewPanel->height());
    listView->setListWidth(viewPanel->width());
    listView->setPrompter(services.prompter);
    listView->setColorPicker(services.colorPicker);
    listView->setMemoPanelTrigger(1);
    listView->setMemoPanelEnabled(true);
    listView->setMarkerSize(13);
    listView->setMarkerOffset(22);
    listView->setMarkerMode(timeMarkOn ? 2 : 0);
    listView->setShowTotal(true);
    listView->setItemPool(itemPool);
    listView->setTimeColumnsMode(timeColumnsMode);
    listView->show();
    // The cursor kept across views follows the user while the list is shown.
    connect(listView, &QTableWidget::currentCellChanged, this, [this] {
        if (listView != nullptr && listView->cursorRow() >= 1) {
            savedListRow = listView->cursorRow();
            savedListCol = listView->cursorColumn();
        }
    });
}

void MainWindow::placeListCursor() {
    const DayPlan* shown = listView->planInUse();
    if (shown != nullptr && shown->count() >= savedListRow) {
        listView->moveCursorTo(savedListRow, savedListCol);
    } else {
        savedListRow = 1;
        savedListCol = 1;
        listView->moveCursorTo(1, 1);
    }
}

void MainWindow::buildPieView() {
    pieView = new SchedulePie(viewPanel);
    pieView->setObjectName(QStringLiteral("pieView"));
    const int side = qMin(viewPanel->width(), viewPanel->height());
    pieView->setRadius(side / 2 - 30);
    pieView->setTop((viewPanel->height() - pieView->height()) / 2);
    pieView->setLeft((viewPanel->width() - pieView->width()) / 2);
    pieView->maxLabelMoves = 7;
    pieView->tickCount = 8;
    pieView->tickStartAngle = 90;
    pieView->tickColor = 0x000000;
    pieView->majorTickEvery = 2;
    pieView->majorTickWidth = 0;
    pieView->setShowTicks(true);
    pieView->setHourLabelStep(hourLabelStep(oneHourScale));
    pieView->setTimeMarkSize(13);
    pieView->setTimeMarkGap(5);
    pieView->setTimeMarkOn(timeMarkOn);
    pieView->show();
}

void MainWindow::buildTimelineView() {
    timelineView = new ScheduleTimeline(viewPanel);
    timelineView->setObjectName(QStringLiteral("timelineView"));
    timelineView->move(2, 10);
    timelineView->setWidth(viewPanel->width() - 32);
    timelineView->setHeight(viewPanel->height() - 40);
    timelineView->axis.length = viewPanel->height() - 60;
    timelineView->axis.barWidth =
        viewPanel->width() - 35 - timelineView->axis.width - timelineView->axis.barGap - 42;
    timelineView->labelIndent = 30;
    timelineView->tickCount = 8;
    timelineView->tickColor = 0x000000;
    timelineView->majorTickEvery = 2;
    timelineView->majorTickWidth = 0;
    timelineView->setShowTicks(true);
    timelineView->setHourLabelStep(hourLabelStep(oneHourScale));
    timelineView->setTimeMarkSize(13);
    // The dot overlaps the axis bar and touches the bars.
    timelineView->setTimeMarkGap(-13);
    timelineView->setTimeMarkOn(timeMarkOn);
    timelineView->show();
}

void MainWindow::showPlanInView() {
    switch (viewType) {
    case ViewType::List:
        if (listView == nullptr)
            return;
        if (listView->viewPlan() != &document.plan()) {
            listView->setViewPlan(&document.plan());
        } else {
            // The plan object is the same but its frames may not be: rows and cells again.
            listView->setGridRowCount(listView->rowsFor(listView->planInUse()->count()));
            listView->fill();
        }
        break;
    case ViewType::Pie:
        if (pieView == nullptr)
            return;
        pieView->showSchedule(&document.plan());
        break;
    case ViewType::Timeline:
        if (timelineView == nullptr)
            return;
        timelineView->showSchedule(&document.plan());
        break;
    case ViewType::DayCount:
        if (countView == nullptr)
            return;
        countView->showDayCount(&document.plan(), viewPanel, viewPanel->width() - countMargin,
                                viewPanel->height() - countMargin);
        break;
    default:
        return;
    }
    // While scheduling the title is being edited and stays as typed.
    if (!session.isActive())
        titleEdit->setText(document.title());
}

void MainWindow::showWeekScheduleCount() {
    std::array<ScheduleFile, WeekSchedule::DayCount> files;
    std::array<WeekDayPlan, WeekSchedule::DayCount> days;
    for (int i = 0; i < WeekSchedule::DayCount; ++i) {
        const QString path = week.schedule().dayFile(i);
        if (path.isEmpty())
            continue;
        ScheduleFile& file = files[std::size_t(i)];
        days[std::size_t(i)].declaredFrames = file.frameCountOf(path);
        if (days[std::size_t(i)].declaredFrames == 0)
            continue;
        file.setPath(path);
        days[std::size_t(i)].plan = file.read();
    }
    const std::optional<DayPlan> week = combineWeekPlans(days);
    {
        // The count's heading takes the title's place on screen; the day keeps its title.
        const QSignalBlocker keepTitle(titleEdit);
        titleEdit->setText(tr("Week Schedule Count"));
    }
    if (week) {
        countView->showDayCount(&*week, viewPanel, viewPanel->width() - countMargin,
                                viewPanel->height() - countMargin);
        return;
    }
    countView->clearBars();
    services.prompter->ask(message(kMsgErrorTitle), message(kMsgNoValidDayInWeek),
                           PromptButtons::Ok, PromptIcon::Error);
}

void MainWindow::moveTimeMark(const ScheduleTime& now) {
    if (!timeMarkOn)
        return;
    if (viewType == ViewType::List && listView != nullptr)
        listView->setMarkerTime(now);
    else if (viewType == ViewType::Pie && pieView != nullptr)
        pieView->placeTimeMark(now);
    else if (viewType == ViewType::Timeline && timelineView != nullptr)
        timelineView->placeTimeMark(now);
}

void MainWindow::setClock24H(bool value, QObject* source) {
    clock24H = value;
    updateCommandStates();
    applyClockOptions(source);
}

void MainWindow::setClockSeconds(bool value, QObject* source) {
    clockSeconds = value;
    updateCommandStates();
    applyClockOptions(source);
    tickSoon();
}

void MainWindow::setOneHourScale(bool value) {
    oneHourScale = value;
    if (pieView != nullptr)
        pieView->setHourLabelStep(hourLabelStep(value));
    else if (timelineView != nullptr)
        timelineView->setHourLabelStep(hourLabelStep(value));
    updateCommandStates();
    // Relabelling repaints the graph, which takes its time mark away until it is placed again.
    moveTimeMark(timeOfDayNow());
}

void MainWindow::setTimeMarkOn(bool value) {
    timeMarkOn = value;
    if (pieView != nullptr)
        pieView->setTimeMarkOn(value);
    if (timelineView != nullptr)
        timelineView->setTimeMarkOn(value);
    if (listView != nullptr)
        listView->setMarkerMode(value ? 2 : 0);
    updateCommandStates();
    // A mark switched on shows at once, not a second later.
    if (value)
        moveTimeMark(timeOfDayNow());
}

void MainWindow::setStartWithLastView(bool value) {
    startWithLastView = value;
    updateCommandStates();
}

void MainWindow::setTimeColumnsMode(int mode) {
    timeColumnsMode = mode;
    if (listView != nullptr)
        listView->setTimeColumnsMode(mode);
}

void MainWindow::restoreLastView() {
    if (!startWithLastView)
        return;
    // The week count needs its week file, which start-up may not have: the list stays.
    if (lastViewType != ViewType::WeekCount)
        viewType = lastViewType;
    selectView(viewType);
    m_skinMode->restoreSavedState();
}
