// SPDX-License-Identifier: GPL-3.0-or-later
// The side panel on the right: the calendar side panel (clock, current item, calendar)
// outside scheduling mode, the scheduling side panel (clock, current item, small graph of
// the working copy) in it.

#include "day_views.h"

#include "calendar_side_panel.h"
#include "clock_follower.h"
#include "clock_view.h"
#include "current_item_view.h"
#include "main_layout.h"
#include "scheduling_session.h"
#include "scheduling_side_panel.h"
#include "side_graph_view.h"

#include <QEvent>
#include <QWidget>

SidePanel* DayViews::shownSidePanel() const {
    if (m_calendarSidePanel != nullptr)
        return m_calendarSidePanel;
    return m_schedulingSidePanel;
}

void DayViews::showSidePanel(bool schedulingPanel) {
    SidePanel* panel = nullptr;
    if (schedulingPanel) {
        delete m_calendarSidePanel;
        m_calendarSidePanel = nullptr;
        if (m_schedulingSidePanel == nullptr)
            m_schedulingSidePanel = new SchedulingSidePanel(m_sidePanelArea);
        panel = m_schedulingSidePanel;
    } else {
        delete m_schedulingSidePanel;
        m_schedulingSidePanel = nullptr;
        if (m_calendarSidePanel == nullptr)
            m_calendarSidePanel = new CalendarSidePanel(m_clock, m_sidePanelArea);
        panel = m_calendarSidePanel;
    }
    panel->move(0, 0);
    panel->setWidth(MainLayout::sidePanelWidth);
    panel->setHeight(m_sidePanelArea->height());
    if (m_schedulingSidePanel != nullptr)
        m_schedulingSidePanel->graphView->setPlan(m_session.workPlan());
    else
        m_calendarSidePanel->recentreCalendar();

    ClockView* clock = panel->clock;
    clock->setUse24H(m_options.clock24H);
    clock->setOn24HChanged([this, clock] { setClock24H(clock->use24H(), clock); });
    clock->setOnSecondsChanged([this, clock] { setClockSeconds(clock->showSeconds(), clock); });
    applyClockOptions(nullptr);
    panel->show();
    // A new panel shows the time and the running item at once.
    updateSidePanel(timeOfDayNow());
}

void DayViews::redrawSchedulingGraphs() {
    if (m_schedulingSidePanel != nullptr)
        m_schedulingSidePanel->graphView->refresh();
}

void DayViews::applyClockOptions(const QObject* source) {
    SidePanel* panel = shownSidePanel();
    if (panel == nullptr)
        return;
    panel->currentItemView->setUse24H(m_options.clock24H);
    panel->currentItemView->setShowSeconds(m_options.clockSeconds);
    if (source != panel->clock) {
        panel->clock->setUse24H(m_options.clock24H);
        panel->clock->setShowSeconds(m_options.clockSeconds);
    }
}

void DayViews::updateSidePanel(const ScheduleTime& now) {
    SidePanel* panel = shownSidePanel();
    // Skin mode hides the panel's area: nobody sees it, and it catches up when shown again.
    if (panel == nullptr || m_sidePanelArea->isHidden())
        return;
    panel->clock->setTime(now);
    // Between two items the panel keeps the last item's texts.
    const ScheduleFrame* item = m_follower.runningItem();
    if (item == nullptr)
        return;
    CurrentItemView* view = panel->currentItemView;
    view->setNow(now);
    view->setShowSeconds(m_options.clockSeconds);
    view->setItemStart(item->start());
    view->setItemEnd(item->end());
    view->setItemName(item->name());
}

bool DayViews::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_sidePanelArea && event->type() == QEvent::ShowToParent)
        updateSidePanel(timeOfDayNow());
    return QObject::eventFilter(watched, event);
}

void DayViews::showRunningItemOfNewDay() {
    if (m_calendarSidePanel != nullptr)
        m_calendarSidePanel->currentItemView->clearItem();
    updateSidePanel(timeOfDayNow());
}
