// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_schedule.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// A day as JSON, without loss:
//   {"title": "...", "frames": [{"start": "07:00:00", "duration": "01:30:00",
//     "item": "Work", "color": "#0000FF", "memo": ""}, ...]}
namespace day_json {

QByteArray encode(const DaySchedule& day);

// None with a one-line `error` for malformed JSON or a field of the wrong kind or form.
// Limits are not checked here (interchange::dayToPlan does).
std::optional<DaySchedule> decode(QByteArrayView json, QString& error);

} // namespace day_json
