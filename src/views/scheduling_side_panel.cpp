// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheduling_side_panel.h"

#include "side_graph_view.h"

#include <QFrame>

namespace {
// Adds a graph section of fixed height below the shared sections of the side panel.
constexpr int graphHeight = 260;
}

SchedulingSidePanel::SchedulingSidePanel(QWidget* parent) : SidePanel(parent) {
    setObjectName(QStringLiteral("schedulingSidePanel"));
    graphBevel = addBevel(this, "graphBevel");
    graphView = new SideGraphView(this);
    // Must come last: it ends in layoutLastSection, which uses both the bevel and the view.
    layoutSections();
}

void SchedulingSidePanel::layoutLastSection(int top) {
    graphView->resize(width() - 16, graphHeight);
    graphView->move((bevelWidth() - graphView->width()) / 2 + 4, top + 4);
    placeBevel(graphBevel, top, bevelWidth(), graphView->height());
}
