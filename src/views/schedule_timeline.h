// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_graph.h"
#include "timeline_graph.h"

// The timeline bound to a day plan: one bar per named frame, hour numbers left of the axis,
// the current-time dot beside the bars and the frame pop-up on hover.
class ScheduleTimeline : public ScheduleGraph<TimelineGraph> {
    Q_OBJECT
public:
    explicit ScheduleTimeline(QWidget* parent = nullptr);

protected:
    std::vector<int> layOutSchedule(const DayPlan& plan) override;
    void paintSchedule(QPainter& painter, const QRect& area, bool ticks) const override;
    std::vector<QRect> placeHourLabels(const QFont& font, int step) const override;
    QPoint timeMarkTopLeft(int hour, int minute) const override;
};
