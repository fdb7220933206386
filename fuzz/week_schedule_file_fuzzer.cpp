// SPDX-License-Identifier: GPL-3.0-or-later
#include "week_schedule_file.h"

#include <cstddef>
#include <cstdint>

// Traps when a week decoded with result 0 does not come back equal after encoding and decoding;
// refused input just ends the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WeekSchedule week;
    if (WeekScheduleFile::decode(QByteArrayView(data, qsizetype(size)), week) != 0)
        return 0;
    WeekSchedule again;
    if (WeekScheduleFile::decode(WeekScheduleFile::encode(week), again) != 0 || !(again == week))
        __builtin_trap();
    return 0;
}
