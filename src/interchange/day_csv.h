// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_schedule.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// A day as CSV: a header row "Start,End,Duration,Item,Color,Memo", then one row a frame.
// End is the clock time the frame ends (informative). The title is not part of the table.
namespace day_csv {

QByteArray encode(const DaySchedule& day);

// Columns are found by their header names (any order, any case); Start, Item and one of
// Duration and End are needed. Duration wins; when End is given too it must agree with it.
// Without a Duration the frame lasts from Start to End, and an End equal to Start means a
// whole day. None with a one-line `error` naming the row for anything else.
std::optional<DaySchedule> decode(QByteArrayView bytes, QString& error);

} // namespace day_csv
