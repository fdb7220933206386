/*
 * Adds the plan graph as the last section of the side panel, as wide as the panel allows and of
 * fixed height.
 */
#include "j_toption_panel_ii.h"

#include "tj_sch_graph_view.h"

#include <QFrame>

namespace {
constexpr int graphHeight = 260;
}

JToptionPanel_II::JToptionPanel_II(QWidget* parent) : JTSidePanel(parent) {
    setObjectName(QStringLiteral("optionPanelII"));
    graphBevel = addBevel(this, "graphBevel");
    graphView = new TJSchGraphView(this);
    // Runs last because layoutLastSection uses both the view and its bevel.
    layoutSections();
}

void JToptionPanel_II::layoutLastSection(int top) {
    graphView->resize(width() - 16, graphHeight);
    graphView->move((bevelWidth() - graphView->width()) / 2 + 4, top + 4);
    placeBevel(graphBevel, top, bevelWidth(), graphView->height());
}
