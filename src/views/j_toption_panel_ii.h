#pragma once

#include "j_t_side_panel.h"

class TJSchGraphView;

// The side panel of scheduling mode: clock, current schedule and a small graph of the plan
// being edited.
class JToptionPanel_II : public JTSidePanel {
    Q_OBJECT
public:
    explicit JToptionPanel_II(QWidget* parent);

    TJSchGraphView* graphView = nullptr;
    QFrame* graphBevel = nullptr;

protected:
    void layoutLastSection(int top) override;
};
