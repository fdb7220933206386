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
    std::vector<int> paintSchedule(QPainter& painter, const DayPlan& plan, bool ticks) override;
    std::vector<QRect> paintHourLabels(QPainter& painter, int step) override;
    QPoint timeMarkTopLeft(int hour, int minute) const override;
};
