// SPDX-License-Identifier: GPL-3.0-or-later
// Each view built for the view panel's size, with the options in effect.

#include "day_views.h"

#include "count_bar_graph.h"
#include "day_document.h"
#include "schedule_list.h"
#include "schedule_pie.h"
#include "schedule_timeline.h"

#include <QWidget>

namespace {

// Start, end and duration may each be typed in (modes as in schedule_list_commits.cpp).
constexpr int listTimeColumnsMode = 2;

// The scale and the current-time mark both graphs share: eight ticks, every second one
// major, and a mark of 13 pixels at markGap from the graph.
template <class Graph>
void setUpScaleAndMark(Graph& graph, int hourLabelStep, int markGap, bool markOn) {
    graph.tickCount = 8;
    graph.tickColor = 0x000000;
    graph.majorTickEvery = 2;
    graph.majorTickWidth = 0;
    graph.setShowTicks(true);
    graph.setHourLabelStep(hourLabelStep);
    graph.setTimeMarkSize(13);
    graph.setTimeMarkGap(markGap);
    graph.setTimeMarkOn(markOn);
}

} // namespace

void DayViews::buildListView() {
    m_listView = new ScheduleList(m_viewPanel);
    m_listView->setObjectName(QStringLiteral("listView"));
    m_listView->setGeometry(0, 0, m_viewPanel->width(), m_viewPanel->height());
    m_listView->setupGrid(m_listView->rowsFor(m_document.plan().count()));
    m_listView->setSession(&m_session);
    m_listView->setListHeight(m_viewPanel->height());
    m_listView->setListWidth(m_viewPanel->width());
    m_listView->setPrompter(m_prompter);
    m_listView->setColorPicker(m_colorPicker);
    m_listView->setMemoPanelTrigger(1);
    m_listView->setMemoPanelEnabled(true);
    m_listView->setMarkerSize(13);
    m_listView->setMarkerOffset(22);
    m_listView->setMarkerMode(listMarkerMode());
    m_listView->setShowTotal(true);
    m_listView->setItemPool(m_itemPool);
    m_listView->setTimeColumnsMode(listTimeColumnsMode);
    m_listView->show();
    // The cursor kept across views follows the user while the list is shown.
    connect(m_listView, &QTableWidget::currentCellChanged, this, [this] {
        if (m_listView != nullptr && m_listView->cursorRow() >= 1) {
            m_savedListRow = m_listView->cursorRow();
            m_savedListCol = m_listView->cursorColumn();
        }
    });
}

void DayViews::placeListCursor() {
    const DayPlan* shown = m_listView->planInUse();
    if (shown != nullptr && shown->count() >= m_savedListRow) {
        m_listView->moveCursorTo(m_savedListRow, m_savedListCol);
    } else {
        m_savedListRow = 1;
        m_savedListCol = 1;
        m_listView->moveCursorTo(1, 1);
    }
}

void DayViews::buildPieView() {
    m_pieView = new SchedulePie(m_viewPanel);
    m_pieView->setObjectName(QStringLiteral("pieView"));
    const int side = qMin(m_viewPanel->width(), m_viewPanel->height());
    m_pieView->setRadius(side / 2 - 30);
    m_pieView->setTop((m_viewPanel->height() - m_pieView->height()) / 2);
    m_pieView->setLeft((m_viewPanel->width() - m_pieView->width()) / 2);
    m_pieView->maxLabelMoves = 7;
    m_pieView->tickStartAngle = 90;
    setUpScaleAndMark(*m_pieView, hourLabelStep(), 5, m_options.timeMarkOn);
    m_pieView->show();
}

void DayViews::buildTimelineView() {
    m_timelineView = new ScheduleTimeline(m_viewPanel);
    m_timelineView->setObjectName(QStringLiteral("timelineView"));
    m_timelineView->move(2, 10);
    m_timelineView->setWidth(m_viewPanel->width() - 32);
    m_timelineView->setHeight(m_viewPanel->height() - 40);
    m_timelineView->axis.length = m_viewPanel->height() - 60;
    m_timelineView->axis.barWidth =
        m_viewPanel->width() - 35 - m_timelineView->axis.width - m_timelineView->axis.barGap - 42;
    m_timelineView->labelIndent = 30;
    // The dot overlaps the axis bar and touches the bars.
    setUpScaleAndMark(*m_timelineView, hourLabelStep(), -13, m_options.timeMarkOn);
    m_timelineView->show();
}

void DayViews::buildCountView() {
    m_countView = new CountBarGraph(m_viewPanel);
    m_countView->setObjectName(QStringLiteral("countView"));
    m_countView->move(20, 20);
    m_countView->show();
}

GraphCanvas* DayViews::rebuildGraph(int timeMarkSize) {
    GraphCanvas* graph = nullptr;
    // The graphs lay themselves out for the panel when they are built.
    if (m_pieView != nullptr) {
        delete m_pieView;
        m_pieView = nullptr;
        buildPieView();
        m_pieView->setTimeMarkSize(timeMarkSize);
        graph = m_pieView;
    } else if (m_timelineView != nullptr) {
        delete m_timelineView;
        m_timelineView = nullptr;
        buildTimelineView();
        m_timelineView->setTimeMarkSize(timeMarkSize);
        graph = m_timelineView;
    } else {
        return nullptr;
    }
    showPlanInView();
    moveTimeMark(timeOfDayNow());
    return graph;
}
