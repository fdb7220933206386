// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_pie.h"

#include "pie_geometry.h"
#include "schedule_records.h"

// Supplies the pie's side of the drawing that ScheduleGraph steers. A draw sets the label margin,
// turns the plan into sector records, hands them to the pie graph for layout and returns their
// plan slots, then places the hour numbers. Painting works later from what the layout kept.
SchedulePie::SchedulePie(QWidget* parent) : ScheduleGraph<PieGraph>(parent) {
    setObjectName(QStringLiteral("pieView"));
}

void SchedulePie::prepareDraw(bool withHourLabels) {
    setLabelMargin(withHourLabels ? 30 : 0);
}

std::vector<int> SchedulePie::layOutSchedule(const DayPlan& plan) {
    std::vector<SectorRecord> records = sectorRecords(plan);
    // Read the slots before the records are moved into the layout. Their order must match the item
    // labels, since hovering looks up a slot by label index.
    std::vector<int> planSlots = recordSlots(records);
    layOutSectors(std::move(records));
    return planSlots;
}

void SchedulePie::paintSchedule(QPainter& painter, const QRect& area, bool ticks) const {
    paintSectors(painter, area);
    if (ticks)
        paintTicks(painter, area);
    // Names are painted last so that neither sectors nor ticks cover them.
    paintItemLabels(painter, area);
}

std::vector<QRect> SchedulePie::placeHourLabels(const QFont& font, int step) const {
    const int count = step == 1 ? 24 : 8;
    const double angleStep = step == 1 ? 15.0 : 45.0;
    const QFontMetrics metrics(font);
    std::vector<QRect> rects;
    rects.reserve(std::size_t(count));
    const int firstHeight = metrics.height();
    for (int i = 0; i < count; ++i) {
        const int hour = i * (step == 1 ? 1 : 3);
        const QString text = QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
        const QSize textSize(metrics.horizontalAdvance(text), metrics.height());
        // Hour 00 sits at 270 degrees and angles run on past 360: with step 3, hour 06 is i = 2,
        // so 270 + 90 = 360.
        const double angle = 270.0 + i * angleStep;
        const QPoint topLeft =
            pie_geometry::hourLabelTopLeft(size(), radius(), firstHeight, angle, textSize);
        rects.push_back(QRect(topLeft, textSize));
    }
    return rects;
}

QPoint SchedulePie::timeMarkTopLeft(int hour, int minute) const {
    return pie_geometry::timeMarkTopLeft(size(), radius(), timeMarkGap(), timeMarkSize(),
                                         pie_geometry::pieAngle(hour, minute));
}
