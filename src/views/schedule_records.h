// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "timeline_geometry.h"

#include <QString>
#include <QtGlobal>

#include <vector>

class DayPlan;

// One drawn frame of the pie: angles in pie degrees, the frame's colour and name, and the
// plan slot it came from (the pop-up shows that slot).
struct SectorRecord {
    double start = 0;
    double end = 0;
    quint32 color = 0xFFFFFF;
    QString name;
    int slot = 0;
};

// One drawn frame of the timeline, as fractions of the day.
struct BarRecord {
    timeline_geometry::BarSpan span;
    quint32 color = 0xFFFFFF;
    QString name;
    int slot = 0;
};

// Every named slot of the plan, in slot order; unused slots in between are skipped, the
// named slots after them still count.
std::vector<SectorRecord> sectorRecords(const DayPlan& plan);
std::vector<BarRecord> barRecords(const DayPlan& plan);

// The plan slot of each record, in record order.
template <class Record> std::vector<int> recordSlots(const std::vector<Record>& records) {
    std::vector<int> result;
    result.reserve(records.size());
    for (const Record& record : records)
        result.push_back(record.slot);
    return result;
}
