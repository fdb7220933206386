// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_csv.h"
#include "day_plan.h"
#include "interchange_round_trip.h"

#include <cstddef>
#include <cstdint>

// What is accepted is written as CSV and read back with the same frames.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString error;
    const std::optional<DaySchedule> day =
        day_csv::decode(QByteArrayView(data, qsizetype(size)), error);
    if (!day)
        return 0;
    DayPlan plan;
    interchange::dayToPlan(*day, plan, error);
    const std::optional<DaySchedule> again = day_csv::decode(day_csv::encode(*day), error);
    if (!again)
        __builtin_trap();
    trapUnlessSameDay(*day, *again, false);
    return 0;
}
