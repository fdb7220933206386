// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_json.h"
#include "day_plan.h"
#include "interchange_round_trip.h"

#include <cstddef>
#include <cstdint>

// JSON is lossless: what is accepted is written and read back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString error;
    const std::optional<DaySchedule> day =
        day_json::decode(QByteArrayView(data, qsizetype(size)), error);
    if (!day)
        return 0;
    DayPlan plan;
    // The result is ignored: a day that cannot become a plan still has to survive the round trip.
    interchange::dayToPlan(*day, plan, error);
    const std::optional<DaySchedule> again = day_json::decode(day_json::encode(*day), error);
    if (!again)
        __builtin_trap();
    trapUnlessSameDay(*day, *again, true);
    return 0;
}
