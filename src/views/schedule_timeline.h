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
    std::vector<int> paintSchedule(QPainter& painter, const DayPlan& plan, bool ticks) override;
    std::vector<QRect> paintHourLabels(QPainter& painter, int step) override;
    QPoint timeMarkTopLeft(int hour, int minute) const override;
};
