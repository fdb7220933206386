// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pie_graph.h"
#include "schedule_graph.h"

// The pie bound to a day plan: one sector per named frame, hour numbers round the rim,
// the current-time dot outside the rim and the frame pop-up on hover.
class SchedulePie : public ScheduleGraph<PieGraph> {
    Q_OBJECT
public:
    explicit SchedulePie(QWidget* parent = nullptr);

protected:
    void prepareDraw(bool withHourLabels) override;
    std::vector<int> layOutSchedule(const DayPlan& plan) override;
    void paintSchedule(QPainter& painter, const QRect& area, bool ticks) const override;
    std::vector<QRect> placeHourLabels(const QFont& font, int step) const override;
    QPoint timeMarkTopLeft(int hour, int minute) const override;
};
