// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_plan.h"
#include "schedule_file_format.h"

#include <cstddef>
#include <cstdint>

// Feeds arbitrary bytes to the schedule file decoders and traps unless a plan decoded with result
// 0 can be encoded and decoded again to the same title, count and items.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView image(data, qsizetype(size));
    int count = 0;
    schedule_file_format::decodeFrameCount(image, count);

    DayPlan plan;
    QString title;
    if (schedule_file_format::decode(image, plan, title) != 0)
        return 0;
    DayPlan again;
    QString againTitle;
    if (schedule_file_format::decode(schedule_file_format::encode(plan, title), again,
                                     againTitle) != 0 ||
        againTitle != title || again.count() != plan.count())
        __builtin_trap();
    // The counts were compared above, so both plans have an item at each index.
    for (int i = 0; i < plan.count(); ++i)
        if (!(*again.item(i) == *plan.item(i)))
            __builtin_trap();
    return 0;
}
