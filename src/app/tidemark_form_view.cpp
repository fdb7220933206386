// View selection and the display options.

#include "clock.h"
#include "default_item_names.h"
#include "j_schedule_file.h"
#include "j_t_sch_time_count.h"
#include "j_t_schedule_pie.h"
#include "j_t_schedule_timeline.h"
#include "message_catalogue.h"
#include "prompter.h"
#include "schedule_item_pool.h"
#include "schedule_list.h"
#include "tidemark_form.h"
#include "time_totals.h"

#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include <array>
#include <memory>

namespace {

// The numbers match ViewType in view_type.h. restoreLastView() copies lastViewType straight into
// viewType, so renumbering one here changes which view a remembered value opens.
constexpr int viewList = 0;
constexpr int viewPie = 1;
constexpr int viewTimeline = 2;
constexpr int viewCount = 3;
constexpr int viewWeekCount = 4;
// Handed to the pool when fillItemPool() creates it. The loops that teach the pool names stop at
// the first Full answer.
constexpr int itemPoolCapacity = 50;
// Room the count views leave around themselves in the view panel.
constexpr int countMargin = 40;

// Hours between two hour labels on the pie and the timeline. With the option off the step is 3, so
// 24 hours are split into 8 parts instead of 24.
int hourLabelStep(bool oneHourScale) {
    return oneHourScale ? 1 : 3;
}

} // namespace

// Creates the View menu actions and connects them, together with the tool buttons of the view
// panel, to the same slots. VIEW_Menu and the five view buttons must exist before this runs.
void TTidemarkForm::setupViewCommands() {
    ViewTypeList = addAction(VIEW_Menu, "ViewTypeList", QStringLiteral("リスト(&L)"));
    ViewTypePie = addAction(VIEW_Menu, "ViewTypePie", QStringLiteral("円グラフ(&P)"));
    ViewTypeVTimeline =
        addAction(VIEW_Menu, "ViewTypeVTimeline", QStringLiteral("時間軸（縦）グラフ(&T)"));
    ViewTypeSchCount = addAction(VIEW_Menu, "ViewTypeSchCount", QStringLiteral("集計(&C)"));
    ViewTypeWeekSchCount =
        addAction(VIEW_Menu, "ViewTypeWeekSchCount", QStringLiteral("週間スケジュール集計(&W)"));
    VIEW_Menu->addSeparator();
    ViewTypeWeekly = addAction(VIEW_Menu, "ViewTypeWeekly", QStringLiteral("週間表示(&X)"));
    // Enabled once a week schedule has been open.
    ViewTypeWeekly->setCheckable(true);
    ViewTypeWeekly->setEnabled(false);
    ViewSkinMode = addAction(VIEW_Menu, "ViewSkinMode", QStringLiteral("スキン表示(&K)"));
    // Stays disabled until selectView() shows the pie or the timeline, which switch it on through
    // setSkinModeAvailable().
    ViewSkinMode->setEnabled(false);
    VIEW_Menu->addSeparator();
    ViewOneHourGScale =
        addAction(VIEW_Menu, "ViewOneHourGScale", QStringLiteral("グラフ 毎時刻表示(&G)"));
    OptCTimeMark = addAction(VIEW_Menu, "OptCTimeMark", QStringLiteral("現在時刻マーク(&R)"));
    QMenu* clockMenu = VIEW_Menu->addMenu(QStringLiteral("時計表示(&T)"));
    clockMenu->setObjectName(QStringLiteral("OptClockMenu"));
    OptClock12H = addAction(clockMenu, "OptClock12H", QStringLiteral("１２Ｈ(&1)"));
    OptClock24H = addAction(clockMenu, "OptClock24H", QStringLiteral("２４Ｈ(&2)"));
    OptClockSec = addAction(VIEW_Menu, "OptClockSec", QStringLiteral("秒表示(&S)"));
    VIEW_Menu->addSeparator();
    ViewStartWithLastView =
        addAction(VIEW_Menu, "ViewStartWithLastView", QStringLiteral("表示タイプ記憶(&M)"));

    // Check marks follow the window's state, never the click itself.
    const std::pair<QAction*, int> views[] = {
        {ViewTypeList, viewList},
        {ViewTypePie, viewPie},
        {ViewTypeVTimeline, viewTimeline},
        {ViewTypeSchCount, viewCount},
        {ViewTypeWeekSchCount, viewWeekCount},
    };
    for (const auto& [action, type] : views) {
        // A checkable action flips its own mark when clicked. The week count is left out because
        // it carries no mark.
        action->setCheckable(type != viewWeekCount);
        // The init-capture gives the lambda its own copy of the number. Before C++20 a structured
        // binding cannot be captured by name, and the array is gone by the time of a click.
        connect(action, &QAction::triggered, this, [this, type = type] { selectView(type); });
    }
    ViewTypeList->setChecked(true);
    const std::pair<QToolButton*, int> buttons[] = {
        {SchListViewButton, viewList},           {SchPieViewButton, viewPie},
        {SchTimelineViewButton, viewTimeline},   {SchCountViewButton, viewCount},
        {WeekSchCountViewButton, viewWeekCount},
    };
    for (const auto& [button, type] : buttons)
        connect(button, &QToolButton::clicked, this, [this, type = type] { selectView(type); });

    // Qt flips these marks before triggered arrives. The handlers below therefore work out the new
    // value from the window's field, and the setter they call writes the mark again from that
    // value.
    for (QAction* option : {ViewOneHourGScale, OptCTimeMark, OptClock12H, OptClock24H, OptClockSec,
                            ViewStartWithLastView})
        option->setCheckable(true);
    OptCTimeMark->setChecked(timeMarkOn);
    OptClock12H->setChecked(!clock24H);
    connect(ViewOneHourGScale, &QAction::triggered, this,
            [this] { setOneHourScale(!oneHourScale); });
    connect(OptCTimeMark, &QAction::triggered, this, [this] { setTimeMarkOn(!timeMarkOn); });
    // The 12 and 24 hour entries are two separate actions without an action group. setClock24H()
    // sets both marks, so clicking the entry that is already chosen leaves it checked instead of
    // clearing it.
    connect(OptClock12H, &QAction::triggered, this, [this] { setClock24H(false, nullptr); });
    connect(OptClock24H, &QAction::triggered, this, [this] { setClock24H(true, nullptr); });
    connect(OptClockSec, &QAction::triggered, this,
            [this] { setClockSeconds(!clockSeconds, nullptr); });
    connect(ViewStartWithLastView, &QAction::triggered, this,
            [this] { setStartWithLastView(!startWithLastView); });
    connect(ViewTypeWeekly, &QAction::triggered, this, [this] {
        toggleWeeklyDisplay();
        // The click has already flipped the mark, but the mode stays as it was when no week file
        // is known or a file does not open. Reading weeklyMode afterwards brings the mark back in
        // line.
        ViewTypeWeekly->setChecked(weeklyMode);
    });
}

JSchTime TTidemarkForm::timeOfDayNow() const {
    // The clock is read once, so hour, minute and second belong to the same moment. The parts are
    // at most 23, 59 and 59 and fit quint8; milliseconds are dropped.
    const QTime time = services.clock->now().time();
    return JSchTime(quint8(time.hour()), quint8(time.minute()), quint8(time.second()));
}

bool TTidemarkForm::hasListView() const {
    return listView != nullptr;
}

// Null while another view is shown, because selectView() deletes the list then. Callers have to
// test the result.
JDayPlan* TTidemarkForm::listWorkPlan() {
    return listView != nullptr ? listView->workPlan() : nullptr;
}

// The pool is created on the first call with the window as its parent. Later calls keep it and
// teach the default names again.
void TTidemarkForm::fillItemPool() {
    if (itemPool == nullptr)
        itemPool = new JTScheduleItemPool(itemPoolCapacity, this);
    // The Japanese names whatever the language: they are the program's defaults.
    for (const DefaultItemName& item : DefaultItemNames)
        if (itemPool->learn(item.name(0), item.color) == JTScheduleItemPool::Full)
            break;
}

// Teaches the pool the names and colours of the open day plan. Until fillItemPool() has created
// the pool this does nothing, and items without a name are passed over.
void TTidemarkForm::offerPlanToItemPool() {
    if (itemPool == nullptr)
        return;
    for (int i = 0; i < dayPlan.count(); ++i) {
        const JScheduleFrame* frame = dayPlan.item(i);
        if (frame == nullptr || frame->name().isEmpty())
            continue;
        if (itemPool->learn(frame->name(), frame->color()) == JTScheduleItemPool::Full)
            break;
    }
}

namespace {

// Destroys a view object and clears the window's pointer to it.
template <class View> void dropView(View*& view) {
    // Deleting a null pointer does nothing, so callers need no test. The pointer must be cleared
    // afterwards because the rest of the window takes a non-null pointer to mean that the view
    // exists.
    delete view;
    view = nullptr;
}

} // namespace

// Switches the view panel to another view. The refusals come first, while nothing has changed yet;
// then the other views are deleted, the chosen one is built if it is missing, filled and marked in
// the menu. Selecting the view already shown keeps its object and refills it.
void TTidemarkForm::selectView(int type) {
    if (type != viewList && schedulingMode) {
        services.prompter->ask(message(kMsgWarningTitle, language),
                               message(kMsgNoViewSwitchWhileScheduling, language),
                               PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    // Tested before the start-up branch and before a view is deleted, so a refusal leaves both
    // viewType and the current view as they were.
    if (type == viewWeekCount && weekFilePath.isEmpty()) {
        services.prompter->ask(message(kMsgErrorTitle, language),
                               message(kMsgWeekFileNotOpen, language), PromptButtons::Ok,
                               PromptIcon::Error);
        return;
    }
    // Start-up settles on one view (the start-up file and the remembered view may each
    // choose one) and builds only that one, once, at its end.
    if (viewBuildDeferred) {
        viewType = type;
        return;
    }
    // The list's cursor survives the other views.
    if (type != viewList && listView != nullptr) {
        // Has to happen before dropView(), which destroys the cursor with the list. A row below 1
        // is not saved, so the earlier position stays.
        if (listView->cursorRow() >= 1) {
            savedListRow = listView->cursorRow();
            savedListCol = listView->cursorColumn();
        }
        dropView(listView);
    }
    // After these deletions at most the object of the chosen view is left. setOneHourScale()
    // relies on this when it looks at the timeline only if there is no pie.
    if (type != viewPie)
        dropView(pieView);
    if (type != viewTimeline)
        dropView(timelineView);
    // The day count and the week count share one widget, so going from one to the other keeps it
    // and changes its contents.
    if (type != viewCount && type != viewWeekCount)
        dropView(countView);
    // Set before the switch below, because showPlanInView() picks the view to fill by viewType and
    // not by an argument.
    viewType = type;

    switch (type) {
    case viewList:
        setSkinModeAvailable(false);
        if (listView == nullptr)
            buildListView();
        showPlanInView();
        // Comes after the plan is shown, since the saved row is checked against the number of
        // items in the plan the list is using.
        placeListCursor();
        break;
    case viewPie:
        if (pieView == nullptr)
            buildPieView();
        showPlanInView();
        // Called once the view is built and shown, so that raising the skin buttons is the last
        // change to the stacking order.
        setSkinModeAvailable(true);
        break;
    case viewTimeline:
        if (timelineView == nullptr)
            buildTimelineView();
        showPlanInView();
        setSkinModeAvailable(true);
        break;
    case viewCount:
    case viewWeekCount:
        setSkinModeAvailable(false);
        if (countView == nullptr) {
            countView = new JTSchTimeCount(SchListPanel);
            countView->setObjectName(QStringLiteral("countView"));
            countView->move(20, 20);
            countView->show();
        }
        // The week count reads the day files of the week instead of dayPlan, so it has its own
        // function and no case in showPlanInView().
        if (type == viewCount)
            showPlanInView();
        else
            showWeekScheduleCount();
        break;
    default:
        break;
    }

    // All four marks are written, not just the new one. With type 1 only the pie's test is true,
    // so the mark of the previous view goes out.
    if (type != viewWeekCount) {
        ViewTypeList->setChecked(type == viewList);
        ViewTypePie->setChecked(type == viewPie);
        ViewTypeVTimeline->setChecked(type == viewTimeline);
        ViewTypeSchCount->setChecked(type == viewCount);
    } else {
        // The week count carries no check mark; the click must not leave one either.
        ViewTypeWeekSchCount->setChecked(false);
    }
    // Runs the tick at once, so the new view need not wait for the next one.
    clockTick();
}

// Creates and configures the list for the current panel size and options. Filling it is left to
// showPlanInView(), which selectView() calls next.
void TTidemarkForm::buildListView() {
    listView = new JScheduleList(SchListPanel);
    listView->setObjectName(QStringLiteral("listView"));
    listView->setGeometry(0, 0, SchListPanel->width(), SchListPanel->height());
    listView->setupGrid(listView->rowsFor(dayPlan.count()));
    listView->setListHeight(SchListPanel->height());
    listView->setListWidth(SchListPanel->width());
    listView->setPrompter(services.prompter);
    listView->setColorPicker(services.colorPicker);
    listView->setMemoPanelTrigger(1);
    listView->setMemoPanelEnabled(true);
    listView->setMarkerSize(13);
    listView->setMarkerOffset(22);
    // Mode 2 shows the time marker and 0 turns it off. setTimeMarkOn() uses the same pair for a
    // list that is already open.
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

// Puts the cursor back where the user left it if the plan still has that row. With 5 items a saved
// row 5 is restored, while a saved row 6 resets the position to 1, 1; an empty plan resets it too.
// The list must exist, as it is used without a test.
void TTidemarkForm::placeListCursor() {
    const JDayPlan* shown = listView->planInUse();
    if (shown != nullptr && shown->count() >= savedListRow) {
        listView->moveCursorTo(savedListRow, savedListCol);
    } else {
        savedListRow = 1;
        savedListCol = 1;
        listView->moveCursorTo(1, 1);
    }
}

void TTidemarkForm::buildPieView() {
    pieView = new JTSchedulePie(SchListPanel);
    pieView->setObjectName(QStringLiteral("pieView"));
    const int side = qMin(SchListPanel->width(), SchListPanel->height());
    // The shorter side decides, so the circle fits both ways. A panel of 400 by 300 gives a side
    // of 300 and a radius of 120, which leaves 30 pixels beyond the circle at each end of that
    // side.
    pieView->setRadius(side / 2 - 30);
    // Centring uses the widget's current size, so anything that resizes it belongs above these two
    // lines. A widget 260 high in a panel 300 high gets top 20.
    pieView->setTop((SchListPanel->height() - pieView->height()) / 2);
    pieView->setLeft((SchListPanel->width() - pieView->width()) / 2);
    pieView->maxLabelMoves = 7;
    pieView->tickCount = 8;
    pieView->tickStartAngle = 90;
    pieView->tickColor = 0x000000;
    pieView->majorTickEvery = 2;
    pieView->majorTickWidth = 0;
    pieView->setShowTicks(true);
    // The setters for the scale and the time mark reach only views that exist at that moment. A
    // new view has to take both settings from the window's fields here.
    pieView->setHourLabelStep(hourLabelStep(oneHourScale));
    pieView->setTimeMarkSize(13);
    pieView->setTimeMarkGap(5);
    pieView->setTimeMarkOn(timeMarkOn);
    pieView->show();
}

void TTidemarkForm::buildTimelineView() {
    timelineView = new JTScheduleTimeline(SchListPanel);
    timelineView->setObjectName(QStringLiteral("timelineView"));
    timelineView->move(2, 10);
    // In a panel of 400 by 300 the widget becomes 368 wide and 260 high, and the axis below is 240
    // long, 20 less than the widget.
    timelineView->setWidth(SchListPanel->width() - 32);
    timelineView->setHeight(SchListPanel->height() - 40);
    timelineView->axis.length = SchListPanel->height() - 60;
    // The bars get what the axis, its gap and the fixed margins leave over, so axis.width and
    // axis.barGap must have their final values by now. With a panel of 400, an axis of 20 and a
    // gap of 5 the bars are 298 wide.
    timelineView->axis.barWidth =
        SchListPanel->width() - 35 - timelineView->axis.width - timelineView->axis.barGap - 42;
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

// Fills the view named by viewType from dayPlan and then updates the title. If that view does not
// exist, or viewType is the week count, it returns early and the title stays too.
void TTidemarkForm::showPlanInView() {
    switch (viewType) {
    case viewList:
        if (listView == nullptr)
            return;
        // Compares addresses, not contents. A list already on dayPlan takes the other branch,
        // since handing it the same pointer would not say that the items behind it changed.
        if (listView->viewPlan() != &dayPlan) {
            listView->setViewPlan(&dayPlan);
        } else {
            // The plan object is the same but its frames may not be: rows and cells again.
            listView->setGridRowCount(listView->rowsFor(listView->planInUse()->count()));
            listView->fill();
        }
        break;
    case viewPie:
        if (pieView == nullptr)
            return;
        pieView->setSchedule(&dayPlan);
        pieView->draw();
        break;
    case viewTimeline:
        if (timelineView == nullptr)
            return;
        timelineView->setSchedule(&dayPlan);
        timelineView->draw();
        break;
    case viewCount:
        if (countView == nullptr)
            return;
        // The widget sits at 20, 20 and gets 40 less than the panel each way, so 20 pixels stay
        // free on every side. A panel of 400 by 300 gives 360 by 260.
        countView->showDayCount(&dayPlan, SchListPanel, SchListPanel->width() - countMargin,
                                SchListPanel->height() - countMargin);
        break;
    default:
        return;
    }
    // While scheduling the title is being edited and stays as typed.
    if (!schedulingMode)
        SchTitleEdit->setText(scheduleTitle);
}

// Adds up the week from its day files, read again on each call, and shows the result in the count
// view. countView must exist, which selectView() sees to before calling.
void TTidemarkForm::showWeekScheduleCount() {
    // One reader per day, kept until the function ends, so that what read() returned for a day can
    // still depend on its reader while combineWeekPlans() runs.
    std::array<JScheduleFile, JWeekSchConfig::DayCount> files;
    std::array<WeekDayPlan, JWeekSchConfig::DayCount> days;
    for (int i = 0; i < JWeekSchConfig::DayCount; ++i) {
        const QString path = weekConfig.dayFile(i);
        if (path.isEmpty())
            continue;
        JScheduleFile& file = files[std::size_t(i)];
        days[std::size_t(i)].declaredFrames = file.frameCountOf(path);
        // A day without a path or with no declared frames is not read. Its entry keeps an empty
        // plan, and the array keeps one place per day.
        if (days[std::size_t(i)].declaredFrames == 0)
            continue;
        file.setPath(path);
        days[std::size_t(i)].plan = file.read();
    }
    const std::optional<JDayPlan> week = combineWeekPlans(days);
    // Only the edit field changes. scheduleTitle keeps the day's title, which showPlanInView()
    // writes back when another view is chosen.
    SchTitleEdit->setText(language == 1 ? QStringLiteral("Week Schedule Count")
                                        : QStringLiteral("週間スケジュール集計"));
    if (week) {
        countView->showDayCount(&*week, SchListPanel, SchListPanel->width() - countMargin,
                                SchListPanel->height() - countMargin);
        return;
    }
    // Cleared before the message appears, so the bars of an earlier count do not stand behind it.
    countView->clearBars();
    services.prompter->ask(message(kMsgErrorTitle, language),
                           message(kMsgNoValidDayInWeek, language), PromptButtons::Ok,
                           PromptIcon::Error);
}

// Shows one of the two skin buttons, Enter while skinMode is off and Exit while it is on, or hides
// both. The mode itself is not changed, so it survives a visit to the list.
void TTidemarkForm::setSkinModeAvailable(bool available) {
    if (available) {
        EnterSkinModeButton->setVisible(!skinMode);
        ExitSkinModeButton->setVisible(skinMode);
        EnterSkinModeButton->raise();
        ExitSkinModeButton->raise();
    } else {
        EnterSkinModeButton->hide();
        ExitSkinModeButton->hide();
    }
    ViewSkinMode->setEnabled(available);
}

// Switches between the week's schedule and the single day file. The mode changes only after the
// file needed for it has opened; otherwise the window stays in its present mode.
void TTidemarkForm::toggleWeeklyDisplay() {
    if (!weeklyMode) {
        if (weekFilePath.isEmpty()) {
            services.prompter->ask(message(kMsgErrorTitle, language),
                                   message(kMsgWeekFileNotOpen, language), PromptButtons::Ok,
                                   PromptIcon::Error);
            return;
        }
        // Reading the week file again opens today's schedule from it.
        if (openWeekFile(weekFilePath, false))
            setWeeklyMode(true);
        return;
    }
    // Without a day file there is nothing to go back to, so the test stops at the empty path and
    // weekly mode ends at once.
    if (dayFilePath.isEmpty() || openScheduleFile(dayFilePath, false))
        setWeeklyMode(false);
}

// Moves the mark in the view being shown. The count views have none, and with the option off the
// call does nothing.
void TTidemarkForm::moveTimeMark(const JSchTime& now) {
    if (!timeMarkOn)
        return;
    if (viewType == viewList && listView != nullptr)
        listView->setMarkerTime(now);
    else if (viewType == viewPie && pieView != nullptr)
        pieView->placeTimeMark(now);
    else if (viewType == viewTimeline && timelineView != nullptr)
        timelineView->placeTimeMark(now);
}

// Writes both menu marks so that exactly one is on. source goes on to applyClockOptions(); the
// menu passes null.
void TTidemarkForm::setClock24H(bool value, QObject* source) {
    clock24H = value;
    OptClock12H->setChecked(!value);
    OptClock24H->setChecked(value);
    applyClockOptions(source);
}

void TTidemarkForm::setClockSeconds(bool value, QObject* source) {
    clockSeconds = value;
    OptClockSec->setChecked(value);
    applyClockOptions(source);
}

void TTidemarkForm::setOneHourScale(bool value) {
    oneHourScale = value;
    if (pieView != nullptr)
        pieView->setHourLabelStep(hourLabelStep(value));
    else if (timelineView != nullptr)
        timelineView->setHourLabelStep(hourLabelStep(value));
    ViewOneHourGScale->setChecked(value);
    // Relabelling repaints the graph, which takes its time mark away until it is placed again.
    moveTimeMark(timeOfDayNow());
}

// Updates whichever view exists and keeps the value for views built later. The list has a marker
// mode in place of an on and off switch.
void TTidemarkForm::setTimeMarkOn(bool value) {
    timeMarkOn = value;
    if (pieView != nullptr)
        pieView->setTimeMarkOn(value);
    if (timelineView != nullptr)
        timelineView->setTimeMarkOn(value);
    if (listView != nullptr)
        listView->setMarkerMode(value ? 2 : 0);
    OptCTimeMark->setChecked(value);
    // A mark switched on shows at once, not a second later.
    if (value)
        moveTimeMark(timeOfDayNow());
}

void TTidemarkForm::setStartWithLastView(bool value) {
    startWithLastView = value;
    ViewStartWithLastView->setChecked(value);
}

// Kept in the window as well, because the list is deleted when another view is chosen and
// buildListView() has to set the mode again.
void TTidemarkForm::setTimeColumnsMode(int mode) {
    timeColumnsMode = mode;
    if (listView != nullptr)
        listView->setTimeColumnsMode(mode);
}

void TTidemarkForm::restoreLastView() {
    if (!startWithLastView)
        return;
    // The week count needs its week file, which start-up may not have: the list stays.
    if (lastViewType != viewWeekCount)
        viewType = lastViewType;
    selectView(viewType);
    // Follows selectView(), which decides whether the chosen view offers skin mode at all.
    restoreSkinMode();
}
