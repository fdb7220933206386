// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_ical.h"
#include "day_plan.h"

#include <QTimeZone>

#include <cstddef>
#include <cstdint>

// Reads any calendar within bounded time and memory; what is accepted can be written.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString error;
    const QByteArrayView bytes(data, qsizetype(size));
    std::optional<DaySchedule> day = day_ical::decode(bytes, std::nullopt, error);
    if (!day)
        day = day_ical::decode(bytes, QDate(2024, 3, 5), error);
    if (!day)
        return 0;
    DayPlan plan;
    interchange::dayToPlan(*day, plan, error);
    const QDateTime stamp(QDate(2024, 3, 5), QTime(12, 0), QTimeZone::utc());
    if (day_ical::encode(*day, QDate(2024, 3, 5), stamp).isEmpty())
        __builtin_trap();
    return 0;
}
