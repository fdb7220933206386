// The side panel on the right: the calendar side panel (clock, current item, calendar)
// outside scheduling mode, the scheduling side panel (clock, current item, small graph of
// the working copy) in it.

#include "calendar_side_panel.h"
#include "clock_view.h"
#include "current_item_view.h"
#include "main_window.h"
#include "scheduling_side_panel.h"
#include "side_graph_view.h"

SidePanel* MainWindow::shownSidePanel() const {
    if (calendarSidePanel != nullptr)
        return calendarSidePanel;
    return schedulingSidePanel;
}

void MainWindow::showSidePanel(bool schedulingPanel) {
    SidePanel* panel = nullptr;
    if (schedulingPanel) {
        delete calendarSidePanel;
        calendarSidePanel = nullptr;
        if (schedulingSidePanel == nullptr)
            schedulingSidePanel = new SchedulingSidePanel(sidePanelArea);
        panel = schedulingSidePanel;
    } else {
        delete schedulingSidePanel;
        schedulingSidePanel = nullptr;
        if (calendarSidePanel == nullptr)
            calendarSidePanel = new CalendarSidePanel(services.clock, sidePanelArea);
        panel = calendarSidePanel;
    }
    panel->move(0, 0);
    panel->setWidth(MainLayout::sidePanelWidth);
    panel->setHeight(sidePanelArea->height());
    if (schedulingSidePanel != nullptr)
        schedulingSidePanel->graphView->setPlan(session.workPlan());
    else
        calendarSidePanel->recentreCalendar();

    ClockView* clock = panel->clock;
    clock->setUse24H(clock24H);
    clock->setOn24HChanged([this, clock] { setClock24H(clock->use24H(), clock); });
    clock->setOnSecondsChanged([this, clock] { setClockSeconds(clock->showSeconds(), clock); });
    setClock24H(clock24H, nullptr);
    setClockSeconds(clockSeconds, nullptr);
    panel->show();
    // A new panel shows the time and the running item at once.
    updateSidePanel(timeOfDayNow());
}

void MainWindow::redrawSchedulingGraphs() {
    if (schedulingSidePanel != nullptr)
        schedulingSidePanel->graphView->refresh();
}

void MainWindow::applyClockOptions(QObject* source) {
    SidePanel* panel = shownSidePanel();
    if (panel == nullptr)
        return;
    panel->currentItemView->setUse24H(clock24H);
    panel->currentItemView->setShowSeconds(clockSeconds);
    if (source != panel->clock) {
        panel->clock->setUse24H(clock24H);
        panel->clock->setShowSeconds(clockSeconds);
    }
}

void MainWindow::updateSidePanel(const ScheduleTime& now) {
    SidePanel* panel = shownSidePanel();
    if (panel == nullptr)
        return;
    panel->clock->setTime(now);
    // Between two items the panel keeps the last item's texts.
    const ScheduleFrame* item = follower.runningItem();
    if (item == nullptr)
        return;
    CurrentItemView* view = panel->currentItemView;
    view->setNow(now);
    view->setShowSeconds(clockSeconds);
    view->setItemStart(item->start());
    view->setItemEnd(item->end());
    view->setItemName(item->name());
}
