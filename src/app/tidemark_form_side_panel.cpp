// The side panel on the right: panel I (clock, current item, calendar) outside scheduling
// mode, panel II (clock, current item, small graph of the working copy) in it.

#include "j_toption_panel_i.h"
#include "j_toption_panel_ii.h"
#include "tidemark_form.h"
#include "tj_clock.h"
#include "tj_cur_sch_view.h"
#include "tj_sch_graph_view.h"

namespace {

JTSidePanel* sidePanelOf(const TTidemarkForm& form) {
    if (form.optionPanelI != nullptr)
        return form.optionPanelI;
    return form.optionPanelII;
}

} // namespace

void TTidemarkForm::showSidePanel(bool schedulingPanel) {
    JTSidePanel* panel = nullptr;
    if (schedulingPanel) {
        delete optionPanelI;
        optionPanelI = nullptr;
        if (optionPanelII == nullptr)
            optionPanelII = new JToptionPanel_II(sidePanelArea);
        panel = optionPanelII;
    } else {
        delete optionPanelII;
        optionPanelII = nullptr;
        if (optionPanelI == nullptr)
            optionPanelI = new JToptionPanel_I(services.clock, sidePanelArea);
        panel = optionPanelI;
    }
    panel->move(0, 0);
    panel->setWidth(MainLayout::sidePanelWidth);
    panel->setHeight(sidePanelArea->height());
    if (optionPanelII != nullptr)
        optionPanelII->graphView->setPlan(listWorkPlan());
    else
        optionPanelI->recentreCalendar();

    TJClock* clock = panel->clock;
    clock->setUse24H(clock24H);
    clock->setOn24HChanged([this, clock] { setClock24H(clock->use24H(), clock); });
    clock->setOnSecondsChanged([this, clock] { setClockSeconds(clock->showSeconds(), clock); });
    setClock24H(clock24H, nullptr);
    setClockSeconds(clockSeconds, nullptr);
    panel->show();
    // A new panel shows the time and the running item at once.
    updateSidePanel(timeOfDayNow());
}

void TTidemarkForm::redrawSchedulingGraphs() {
    if (optionPanelII != nullptr)
        optionPanelII->graphView->refresh();
}

void TTidemarkForm::applyClockOptions(QObject* source) {
    JTSidePanel* panel = sidePanelOf(*this);
    if (panel == nullptr)
        return;
    panel->curSchView->setUse24H(clock24H);
    panel->curSchView->setShowSeconds(clockSeconds);
    if (source != panel->clock) {
        panel->clock->setUse24H(clock24H);
        panel->clock->setShowSeconds(clockSeconds);
    }
}

void TTidemarkForm::updateSidePanel(const JSchTime& now) {
    JTSidePanel* panel = sidePanelOf(*this);
    if (panel == nullptr)
        return;
    panel->clock->setTime(now);
    // Between two items the panel keeps the last item's texts.
    if (currentFrame == nullptr)
        return;
    TJCurSchView* view = panel->curSchView;
    view->setNow(now);
    view->setShowSeconds(clockSeconds);
    view->setItemStart(currentFrame->start());
    view->setItemEnd(currentFrame->end());
    view->setItemName(currentFrame->name());
}
