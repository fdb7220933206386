// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "side_panel.h"

class SideGraphView;

// The side panel of scheduling mode: clock, current schedule and a small graph of the plan
// being edited.
class SchedulingSidePanel : public SidePanel {
    Q_OBJECT
public:
    explicit SchedulingSidePanel(QWidget* parent);

    SideGraphView* graphView = nullptr;
    QFrame* graphBevel = nullptr;

protected:
    void layoutLastSection(int top) override;
};
