#include "schedule_timeline.h"

#include "schedule_records.h"

ScheduleTimeline::ScheduleTimeline(QWidget* parent) : ScheduleGraph<TimelineGraph>(parent) {
    setObjectName(QStringLiteral("timelineView"));
    axis.origin = QPoint(35, 10);
}

std::vector<int> ScheduleTimeline::paintSchedule(QPainter& painter, const DayPlan& plan,
                                                 bool ticks) {
    const std::vector<BarRecord> records = barRecords(plan);
    paintAxis(painter);
    paintBars(painter, records);
    if (ticks)
        paintTicks(painter);
    paintItemLabels(painter, records);
    return recordSlots(records);
}

std::vector<QRect> ScheduleTimeline::paintHourLabels(QPainter& painter, int step) {
    const int hourStep = step == 1 ? 1 : 3;
    const QFont font = hourLabelFont();
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    const int height = metrics.height();
    std::vector<QRect> rects;
    for (int hour = 0; hour <= 24; hour += hourStep) {
        const QString text = QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
        const QPoint topLeft =
            timeline_geometry::hourLabelTopLeft(axis, timeline_geometry::fraction(hour, 0), height);
        const QRect rect(topLeft, QSize(35, height));
        paintText(painter, rect, text);
        rects.push_back(rect);
    }
    return rects;
}

QPoint ScheduleTimeline::timeMarkTopLeft(int hour, int minute) const {
    return timeline_geometry::timeMarkTopLeft(axis, timeMarkGap(), timeMarkSize(),
                                              timeline_geometry::fraction(hour, minute));
}
