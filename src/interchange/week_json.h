// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "week_schedule.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The seven schedule file paths of a week schedule as JSON, Sunday first; an absent day is
// an empty text:  {"days": ["/plans/sunday.dts", "", ...]}
namespace week_json {

QByteArray encode(const WeekSchedule& config);

// None with a one-line `error` unless "days" is a list of exactly seven texts (null reads
// as an empty text).
std::optional<WeekSchedule> decode(QByteArrayView json, QString& error);

} // namespace week_json
