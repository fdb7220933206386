// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_timeline.h"

#include "schedule_records.h"

// Supplies the timeline's side of the drawing that ScheduleGraph steers: plan frames become bars,
// hours become labels, and the time of day becomes a place for the mark. Labels and mark are
// placed from the same axis settings, so the axis must be set before a draw. Its origin leaves 35
// px on the left, the width given to each hour label.
ScheduleTimeline::ScheduleTimeline(QWidget* parent) : ScheduleGraph<TimelineGraph>(parent) {
    setObjectName(QStringLiteral("timelineView"));
    axis.origin = QPoint(35, 10);
}

std::vector<int> ScheduleTimeline::layOutSchedule(const DayPlan& plan) {
    std::vector<BarRecord> records = barRecords(plan);
    std::vector<int> planSlots = recordSlots(records);
    layOutBars(std::move(records));
    return planSlots;
}

void ScheduleTimeline::paintSchedule(QPainter& painter, const QRect& area, bool ticks) const {
    paintAxis(painter);
    paintBars(painter);
    if (ticks)
        paintTicks(painter);
    paintItemLabels(painter, area);
}

std::vector<QRect> ScheduleTimeline::placeHourLabels(const QFont& font, int step) const {
    const int hourStep = step == 1 ? 1 : 3;
    const int height = QFontMetrics(font).height();
    std::vector<QRect> rects;
    // Both ends of the day get a label, so step 1 gives 25 and step 3 gives 9, the last reading
    // 24.
    for (int hour = 0; hour <= 24; hour += hourStep) {
        const QPoint topLeft =
            timeline_geometry::hourLabelTopLeft(axis, timeline_geometry::fraction(hour, 0), height);
        rects.push_back(QRect(topLeft, QSize(35, height)));
    }
    return rects;
}

QPoint ScheduleTimeline::timeMarkTopLeft(int hour, int minute) const {
    return timeline_geometry::timeMarkTopLeft(axis, timeMarkGap(), timeMarkSize(),
                                              timeline_geometry::fraction(hour, minute));
}
