// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_settings.h"
#include "environment_file_format.h"
#include "week_schedule.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnvironmentSettings settings;
    AlarmSettings alarm;
    WeekSchedule week;
    // A damaged file still gives what it could read; the program writes that back.
    if (environment_file_format::decode(QByteArrayView(data, qsizetype(size)), settings, alarm,
                                        week) == 20)
        return 0;
    // Settings are written back whole; a block that no longer fits its length is refused.
    const std::optional<QByteArray> image = environment_file_format::encode(settings, alarm, week);
    if (!image)
        return 0;
    EnvironmentSettings againSettings;
    AlarmSettings againAlarm;
    WeekSchedule againWeek;
    EnvironmentReadReport report;
    if (environment_file_format::decode(*image, againSettings, againAlarm, againWeek, &report) !=
            0 ||
        !report.isClean() || !(againSettings == settings) || !(againAlarm == alarm) ||
        !(againWeek == week))
        __builtin_trap();
    return 0;
}
