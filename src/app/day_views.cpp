// SPDX-License-Identifier: GPL-3.0-or-later
// Which view shows and what it shows, the view start-up settles on and the current-time mark.

#include "day_views.h"

#include "clock.h"
#include "count_bar_graph.h"
#include "day_document.h"
#include "item_name_pool.h"
#include "message_catalogue.h"
#include "prompter.h"
#include "schedule_file.h"
#include "schedule_list.h"
#include "schedule_pie.h"
#include "schedule_timeline.h"
#include "scheduling_session.h"
#include "tidemark_services.h"
#include "time_totals.h"
#include "week_context.h"

#include <QDateTime>
#include <QWidget>

#include <array>

namespace {

// Keeps one view alive at a time. selectView() refuses or accepts the switch, destroys what the
// new type does not use, builds the view if its pointer is null and fills it from the document's
// day. A new day and the end of start-up both come back through it; while building is deferred it
// only records the type. Scheduling's signals redraw the side graphs, and headings leave by
// signal.
constexpr int itemPoolCapacity = 50;
// Room the count views leave around themselves in the view panel.
constexpr int countMargin = 40;

// Destroys a view object and clears the pointer to it.
template <class View> void dropView(View*& view) {
    // Deleting null does nothing, so callers need not test first. Deleting a live widget also
    // takes it off its parent, which then will not delete it again.
    delete view;
    view = nullptr;
}

} // namespace

DayViews::DayViews(const DayDocument& document, SchedulingSession& session, const WeekContext& week,
                   const ClockFollower& follower, const TidemarkServices& services,
                   QWidget* viewPanel, QWidget* sidePanelArea, QObject* parent)
    : QObject(parent), m_document(document), m_session(session), m_week(week), m_follower(follower),
      m_prompter(services.prompter), m_colorPicker(services.colorPicker), m_clock(services.clock),
      m_viewPanel(viewPanel), m_sidePanelArea(sidePanelArea),
      m_itemPool(new ItemNamePool(itemPoolCapacity, this)) {
    m_sidePanelArea->installEventFilter(this);
    connect(&document, &DayDocument::planReplaced, this, &DayViews::showNewDay);
    connect(&session, &SchedulingSession::workPlanChanged, this, &DayViews::redrawSchedulingGraphs);
    // A replaced working copy refreshes the main view as well; a mere change redraws the side
    // graphs only.
    connect(&session, &SchedulingSession::workPlanReplaced, this, [this] {
        showPlanInView();
        redrawSchedulingGraphs();
    });
}

GraphCanvas* DayViews::shownGraph() const {
    if (m_pieView != nullptr)
        return m_pieView;
    // Null in the list and count views, where neither graph exists.
    return m_timelineView;
}

std::optional<QPicture> DayViews::shownGraphDrawing() const {
    switch (m_viewType) {
    case ViewType::List:
        break;
    case ViewType::Pie:
        if (m_pieView != nullptr)
            return m_pieView->drawing();
        break;
    case ViewType::Timeline:
        if (m_timelineView != nullptr)
            return m_timelineView->drawing();
        break;
    case ViewType::DayCount:
    case ViewType::WeekCount:
        if (m_countView != nullptr)
            return m_countView->drawing();
        break;
    }
    // Also reached when the type was recorded while building was deferred and its view does not
    // exist yet.
    return std::nullopt;
}

ScheduleTime DayViews::timeOfDayNow() const {
    return ScheduleTime::fromTime(m_clock->now().time());
}

void DayViews::showNewDay() {
    offerPlanToItemPool();
    // Reset before selectView(), which puts the list's cursor at the saved place; otherwise the
    // new day would open at the old day's position.
    m_savedListRow = 1;
    m_savedListCol = 1;
    selectView(m_viewType);
    if (m_session.isActive())
        redrawSchedulingGraphs();
}

void DayViews::selectView(ViewType type) {
    // Both refusals come before anything changes, so the current view stays and viewShown is not
    // emitted.
    if (type != ViewType::List && m_session.isActive()) {
        m_prompter->ask(message(kMsgWarningTitle), message(kMsgNoViewSwitchWhileScheduling),
                        PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    if (type == ViewType::WeekCount && m_week.weekFilePath().isEmpty()) {
        m_prompter->ask(message(kMsgErrorTitle), message(kMsgWeekFileNotOpen), PromptButtons::Ok,
                        PromptIcon::Error);
        return;
    }
    // The checks above hold during start-up too; a later accepted choice simply overwrites this
    // one.
    if (m_buildDeferred) {
        m_viewType = type;
        return;
    }
    // The list's cursor survives the other views.
    if (type != ViewType::List && m_listView != nullptr) {
        // A row below 1 is no position worth keeping, so the earlier saved one stays.
        if (m_listView->cursorRow() >= 1) {
            m_savedListRow = m_listView->cursorRow();
            m_savedListCol = m_listView->cursorColumn();
        }
        dropView(m_listView);
    }
    if (type != ViewType::Pie)
        dropView(m_pieView);
    if (type != ViewType::Timeline)
        dropView(m_timelineView);
    // The two counts share one object, so switching between them keeps it and only its content
    // changes.
    if (type != ViewType::DayCount && type != ViewType::WeekCount)
        dropView(m_countView);
    // Set before filling, because showPlanInView() picks the view by m_viewType.
    m_viewType = type;

    switch (type) {
    case ViewType::List:
        if (m_listView == nullptr)
            buildListView();
        // The rows must be there before the cursor can be placed on one.
        showPlanInView();
        placeListCursor();
        break;
    case ViewType::Pie:
        if (m_pieView == nullptr)
            buildPieView();
        showPlanInView();
        break;
    case ViewType::Timeline:
        if (m_timelineView == nullptr)
            buildTimelineView();
        showPlanInView();
        break;
    case ViewType::DayCount:
    case ViewType::WeekCount:
        if (m_countView == nullptr)
            buildCountView();
        if (type == ViewType::DayCount)
            showPlanInView();
        else
            showWeekScheduleCount();
        break;
    }
    // Emitted even when the type is unchanged, as after a new day.
    emit viewShown(type);
}

void DayViews::showPlanInView() {
    const DayPlan& plan = m_document.plan();
    switch (m_viewType) {
    case ViewType::List:
        if (m_listView == nullptr)
            return;
        if (m_listView->viewPlan() != &plan) {
            m_listView->setViewPlan(&plan);
        } else {
            // The plan object is the same but its frames may not be: rows and cells again.
            m_listView->setGridRowCount(m_listView->rowsFor(m_listView->planInUse()->count()));
            m_listView->fill();
        }
        break;
    case ViewType::Pie:
        if (m_pieView == nullptr)
            return;
        m_pieView->showSchedule(&plan);
        break;
    case ViewType::Timeline:
        if (m_timelineView == nullptr)
            return;
        m_timelineView->showSchedule(&plan);
        break;
    case ViewType::DayCount:
        if (m_countView == nullptr)
            return;
        // A 640 by 480 panel gives the bars 600 by 440.
        m_countView->showDayCount(&plan, m_viewPanel, m_viewPanel->width() - countMargin,
                                  m_viewPanel->height() - countMargin);
        break;
    default:
        // The week count ends here, so its own heading is not replaced by the day's title.
        return;
    }
    // While scheduling the title is being edited and stays as typed.
    if (!m_session.isActive())
        emit headingChanged(QString());
}

QString DayViews::weekCountHeading() const {
    return tr("Week Schedule Count");
}

void DayViews::showWeekScheduleCount() {
    std::array<ScheduleFile, WeekSchedule::DayCount> files;
    std::array<WeekDayPlan, WeekSchedule::DayCount> days;
    for (int i = 0; i < WeekSchedule::DayCount; ++i) {
        const QString path = m_week.schedule().dayFile(i);
        // A day without a file keeps its default entry, as does one whose file declares no frames.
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
    emit headingChanged(weekCountHeading());
    if (week) {
        m_countView->showDayCount(&*week, m_viewPanel, m_viewPanel->width() - countMargin,
                                  m_viewPanel->height() - countMargin);
        return;
    }
    // No day could be used: the old bars go before the message appears.
    m_countView->clearBars();
    m_prompter->ask(message(kMsgErrorTitle), message(kMsgNoValidDayInWeek), PromptButtons::Ok,
                    PromptIcon::Error);
}

void DayViews::retranslate() {
    // The week count's title is the program's, not the user's: it follows the language.
    if (m_viewType == ViewType::WeekCount && !m_session.isActive())
        emit headingChanged(weekCountHeading());
    renameDefaultItems();
}

void DayViews::deferViewBuilding() {
    m_buildDeferred = true;
}

void DayViews::finishStartUp() {
    // Cleared first, or selectView() would again only record the type.
    m_buildDeferred = false;
    if (m_options.startWithLastView)
        restoreLastView();
    else
        selectView(m_viewType);
}

void DayViews::restoreLastView() {
    if (!m_options.startWithLastView)
        return;
    // A remembered pie replaces the type start-up chose; a remembered week count leaves that type
    // in place.
    if (m_lastViewType != ViewType::WeekCount)
        m_viewType = m_lastViewType;
    selectView(m_viewType);
}

std::optional<int> DayViews::secondsToListDotMove(int limit) const {
    // The pointer is tested as well as the type, since the list may not be built yet.
    if (!m_options.timeMarkOn || m_viewType != ViewType::List || m_listView == nullptr)
        return std::nullopt;
    return m_listView->markerSecondsToNextMove(limit);
}

void DayViews::moveTimeMark(const ScheduleTime& now) {
    // With the mark on, the count views match no branch below and nothing moves.
    if (!m_options.timeMarkOn)
        return;
    if (m_viewType == ViewType::List && m_listView != nullptr)
        m_listView->setMarkerTime(now);
    else if (m_viewType == ViewType::Pie && m_pieView != nullptr)
        m_pieView->placeTimeMark(now);
    else if (m_viewType == ViewType::Timeline && m_timelineView != nullptr)
        m_timelineView->placeTimeMark(now);
}
