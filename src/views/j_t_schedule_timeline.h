#pragma once

#include "j_t_timeline_graph.h"
#include "schedule_graph.h"

// The timeline bound to a day plan: one bar per named frame, hour numbers left of the axis,
// the current-time dot beside the bars and the frame pop-up on hover.
class JTScheduleTimeline : public JTScheduleGraph<JTTimelineGraph> {
    Q_OBJECT
public:
    explicit JTScheduleTimeline(QWidget* parent = nullptr);

protected:
    std::vector<int> paintSchedule(QPainter& painter, const JDayPlan& plan, bool ticks) override;
    std::vector<QRect> paintHourLabels(QPainter& painter, int step) override;
    QPoint timeMarkTopLeft(int hour, int minute) const override;
};
