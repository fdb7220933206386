// SPDX-License-Identifier: GPL-3.0-or-later
#include "week_schedule_block.h"

#include "byte_image.h"
#include "week_schedule.h"

WeekScheduleBlock::WeekScheduleBlock(const WeekSchedule& config) {
    ByteImageWriter out;
    out.u32(0); // L, set below
    out.u8(WeekSchedule::DayCount);
    out.zeros(HeadSize - out.size());
    for (int i = 0; i < WeekSchedule::DayCount; ++i)
        out.text(config.dayFile(i));
    out.patchU32(0, quint32(out.size()));
    bytes_ = out.bytes();
}

bool WeekScheduleBlock::toConfig(WeekSchedule& config) const {
    if (bytes_.size() < HeadSize)
        return false;
    const int count = quint8(bytes_[CountOffset]);
    ByteImageReader in(bytes_);
    in.seek(HeadSize);
    WeekSchedule read;
    // A path without its terminator inside the block spoils the whole file: no day of a
    // damaged week is taken. Entries after the seventh are skipped.
    for (int i = 0; i < count; ++i) {
        QString path;
        if (!in.text(path))
            return false;
        read.setDayFile(i, path);
    }
    config = read;
    return true;
}
