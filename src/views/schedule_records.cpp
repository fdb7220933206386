// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_records.h"

#include "day_plan.h"
#include "pie_geometry.h"

// Turns the used frames of a day plan into plain records that the pie and the timeline can lay out
// without touching the plan again. Both functions walk the slots in order and store the slot
// number in the record, because record positions drift from slot numbers once a slot is skipped:
// with slots 0 and 2 used, record 1 carries slot 2.
std::vector<SectorRecord> sectorRecords(const DayPlan& plan) {
    std::vector<SectorRecord> records;
    for (int i = 0; i < plan.capacity(); ++i) {
        const ScheduleFrame* frame = plan.item(i);
        if (!frame || !frame->isUsed())
            continue;
        SectorRecord record;
        record.start = pie_geometry::pieAngle(frame->start().hour(), frame->start().minute());
        if (frame->duration().isZero()) {
            record.end = record.start;
        } else {
            const ScheduleTime end = frame->end();
            record.end = pie_geometry::pieAngle(end.hour(), end.minute());
        }
        record.color = frame->color();
        record.name = frame->name();
        record.slot = i;
        records.push_back(record);
    }
    return records;
}

std::vector<BarRecord> barRecords(const DayPlan& plan) {
    std::vector<BarRecord> records;
    for (int i = 0; i < plan.capacity(); ++i) {
        const ScheduleFrame* frame = plan.item(i);
        if (!frame || !frame->isUsed())
            continue;
        const ScheduleTime end = frame->end();
        BarRecord record;
        // The zero-length flag goes along with the times, so that barSpan is told of an empty
        // frame and need not infer it from start and end.
        record.span =
            timeline_geometry::barSpan(frame->start().hour(), frame->start().minute(), end.hour(),
                                       end.minute(), frame->duration().isZero());
        record.color = frame->color();
        record.name = frame->name();
        record.slot = i;
        records.push_back(record);
    }
    return records;
}
