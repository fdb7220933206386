// SPDX-License-Identifier: GPL-3.0-or-later
#include "week_json.h"

#include <cstddef>
#include <cstdint>

// What is accepted is written and read back as the same seven days.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString error;
    const std::optional<WeekSchedule> week =
        week_json::decode(QByteArrayView(data, qsizetype(size)), error);
    if (!week)
        return 0;
    const std::optional<WeekSchedule> again = week_json::decode(week_json::encode(*week), error);
    if (!again || !(*again == *week))
        __builtin_trap();
    return 0;
}
