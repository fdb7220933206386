#include "schedule_pie.h"

#include "pie_geometry.h"
#include "schedule_records.h"

SchedulePie::SchedulePie(QWidget* parent) : ScheduleGraph<PieGraph>(parent) {
    setObjectName(QStringLiteral("pieView"));
}

void SchedulePie::prepareDraw(bool withHourLabels) {
    setLabelMargin(withHourLabels ? 30 : 0);
}

std::vector<int> SchedulePie::paintSchedule(QPainter& painter, const DayPlan& plan, bool ticks) {
    const std::vector<SectorRecord> records = sectorRecords(plan);
    paintSectors(painter, records);
    if (ticks)
        paintTicks(painter);
    paintItemLabels(painter, records);
    return recordSlots(records);
}

std::vector<QRect> SchedulePie::paintHourLabels(QPainter& painter, int step) {
    const int count = step == 1 ? 24 : 8;
    const double angleStep = step == 1 ? 15.0 : 45.0;
    const QFont font = hourLabelFont();
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    std::vector<QRect> rects;
    rects.reserve(std::size_t(count));
    const int firstHeight = metrics.height();
    for (int i = 0; i < count; ++i) {
        const int hour = i * (step == 1 ? 1 : 3);
        const QString text = QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
        const QSize textSize(metrics.horizontalAdvance(text), metrics.height());
        const double angle = 270.0 + i * angleStep;
        const QPoint topLeft =
            pie_geometry::hourLabelTopLeft(size(), radius(), firstHeight, angle, textSize);
        const QRect rect(topLeft, textSize);
        paintText(painter, rect, text);
        rects.push_back(rect);
    }
    return rects;
}

QPoint SchedulePie::timeMarkTopLeft(int hour, int minute) const {
    return pie_geometry::timeMarkTopLeft(size(), radius(), timeMarkGap(), timeMarkSize(),
                                         pie_geometry::pieAngle(hour, minute));
}
