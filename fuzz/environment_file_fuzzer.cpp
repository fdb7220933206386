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
    if (environment_file_format::decode(QByteArrayView(data, qsizetype(size)), settings, alarm,
                                        week) != 0)
        return 0;
    // Settings are written back whole; a block that no longer fits its length is refused.
    const std::optional<QByteArray> image = environment_file_format::encode(settings, alarm, week);
    if (!image)
        return 0;
    EnvironmentSettings againSettings;
    AlarmSettings againAlarm;
    WeekSchedule againWeek;
    if (environment_file_format::decode(*image, againSettings, againAlarm, againWeek) != 0 ||
        !(againSettings == settings) || !(againAlarm == alarm) || !(againWeek == week))
        __builtin_trap();
    return 0;
}
