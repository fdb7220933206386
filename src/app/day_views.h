// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view_options.h"
#include "view_type.h"

#include <QObject>
#include <QPicture>
#include <QString>

#include <optional>

class CalendarSidePanel;
class Clock;
class ClockFollower;
class ColorPicker;
class CountBarGraph;
class DayDocument;
class GraphCanvas;
class ItemNamePool;
class Prompter;
class QWidget;
class ScheduleList;
class SchedulePie;
class ScheduleTime;
class ScheduleTimeline;
class SchedulingSession;
class SchedulingSidePanel;
class SidePanel;
class WeekContext;
struct TidemarkServices;

// The day on screen: one view at a time in the window's view panel (the list, the pie, the
// timeline or a count), the side panel beside it (the calendar one, or the scheduling one
// while scheduling), the item names offered when editing and the display options. It shows
// the document's day, scheduling's working copy and the clock follower's running item; the
// window forwards the View menu's commands here and follows its signals.
class DayViews : public QObject {
    Q_OBJECT
public:
    // The views are built on viewPanel and the side panels on sidePanelArea; the services'
    // prompter, colour picker and clock are used, not owned.
    DayViews(const DayDocument& document, SchedulingSession& session, const WeekContext& week,
             const ClockFollower& follower, const TidemarkServices& services, QWidget* viewPanel,
             QWidget* sidePanelArea, QObject* parent);

    ViewType viewType() const { return m_viewType; }
    // The view start-up restores when the options say to remember it.
    ViewType lastViewType() const { return m_lastViewType; }
    void setLastView(ViewType type) { m_lastViewType = type; }
    const ViewOptions& options() const { return m_options; }

    // The views while shown (owned by the view panel), null otherwise; at most one of list,
    // pie and timeline exists, and the count view serves both counts.
    ScheduleList* listView() const { return m_listView; }
    SchedulePie* pieView() const { return m_pieView; }
    ScheduleTimeline* timelineView() const { return m_timelineView; }
    CountBarGraph* countView() const { return m_countView; }
    // The pie or the timeline while one is shown, else null.
    GraphCanvas* shownGraph() const;
    // The drawing of the graph or count shown, as printed; none in the list view.
    std::optional<QPicture> shownGraphDrawing() const;
    // The side panel shown (owned by its area): the calendar one outside scheduling, the
    // scheduling one in it; both null before the first.
    CalendarSidePanel* calendarSidePanel() const { return m_calendarSidePanel; }
    SchedulingSidePanel* schedulingSidePanel() const { return m_schedulingSidePanel; }
    // Item names offered when editing.
    ItemNamePool* itemPool() const { return m_itemPool; }
    // The list's cursor row, kept while another view shows.
    int savedListRow() const { return m_savedListRow; }

    // Shows the view of that type, built for the view panel. Refused, with a message, for a
    // graph or a count while scheduling and for the week count without a week file.
    void selectView(ViewType type);
    // Redraws the view shown from the day.
    void showPlanInView();
    // The shown graph built anew for the view panel's size, with a time mark of
    // timeMarkSize, the day drawn on it; null when neither the pie nor the timeline shows.
    GraphCanvas* rebuildGraph(int timeMarkSize);

    // Start-up settles on one view (the start-up file and the remembered view may each
    // choose one) and builds only that one, once, at its end.
    void deferViewBuilding();
    void finishStartUp();
    // The view shown at the last close, when the options say to remember it; the week
    // count needs its week file, which start-up may not have: the list stays.
    void restoreLastView();

    // Tick receivers: the shown view's current-time mark, the side panel's clock and item.
    void moveTimeMark(const ScheduleTime& now);
    // Whole seconds until the list's running-row dot moves by a pixel, at most `limit`; none
    // unless the list is the shown view with its dot on a running item.
    std::optional<int> secondsToListDotMove(int limit) const;
    void updateSidePanel(const ScheduleTime& now);
    // A day just opened: between two items the panel would keep showing the last item of
    // the day before, so it starts empty and shows this day's running item at once.
    void showRunningItemOfNewDay();
    // The scheduling side panel (schedulingPanel) or the calendar one.
    void showSidePanel(bool schedulingPanel);
    // The scheduling side panel's graph follows the working copy.
    void redrawSchedulingGraphs();

    // The options as the settings read them, applied as each setter applies its own.
    void setOptions(const ViewOptions& options);
    // source is the clock control when the change came from its own check box: it is not
    // sent back to it.
    void setClock24H(bool value, const QObject* source = nullptr);
    void setClockSeconds(bool value, const QObject* source = nullptr);
    void setOneHourScale(bool value);
    void setTimeMarkOn(bool value);
    void setStartWithLastView(bool value);

    // Start-up: the default item names go into the pool, in the language of the start.
    void fillItemPool();
    // After a change of language: the week count's heading and the default item names the
    // user has not made theirs follow it.
    void retranslate();

signals:
    // A view was shown (again) from the day: its commands and the tick follow it.
    void viewShown(ViewType type);
    // An option was set; the View menu's check marks and the tick follow them.
    void optionsChanged();
    // The title field shows heading in place of the day's title (the week count's), or the
    // day's own title again when heading is null.
    void headingChanged(const QString& heading);

protected:
    // The side panel's area shown again (after skin mode) shows the time at once.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A different day: the views start again from it.
    void showNewDay();
    void showWeekScheduleCount();
    QString weekCountHeading() const;
    ScheduleTime timeOfDayNow() const;

    // Each built for the view panel's size (day_views_build.cpp).
    void buildListView();
    // The list cursor goes back where it was when the plan still has that row.
    void placeListCursor();
    void buildPieView();
    void buildTimelineView();
    void buildCountView();
    // The graphs label every hour or every third; the list's marker shows or not.
    int hourLabelStep() const { return m_options.oneHourScale ? 1 : 3; }
    int listMarkerMode() const { return m_options.timeMarkOn ? 2 : 0; }

    SidePanel* shownSidePanel() const;
    // The side panel's clock and item times follow the clock options.
    void applyClockOptions(const QObject* source);

    void offerPlanToItemPool();
    void renameDefaultItems();

    const DayDocument& m_document;
    SchedulingSession& m_session;
    const WeekContext& m_week;
    const ClockFollower& m_follower;
    Prompter* m_prompter;
    ColorPicker* m_colorPicker;
    const Clock* m_clock;
    QWidget* m_viewPanel;
    QWidget* m_sidePanelArea;

    ScheduleList* m_listView = nullptr;
    SchedulePie* m_pieView = nullptr;
    ScheduleTimeline* m_timelineView = nullptr;
    CountBarGraph* m_countView = nullptr;
    CalendarSidePanel* m_calendarSidePanel = nullptr;
    SchedulingSidePanel* m_schedulingSidePanel = nullptr;
    ItemNamePool* m_itemPool = nullptr;

    ViewType m_viewType = ViewType::List;
    ViewType m_lastViewType = ViewType::List;
    ViewOptions m_options;
    bool m_buildDeferred = false;
    int m_savedListRow = 1;
    int m_savedListCol = 1;
};
