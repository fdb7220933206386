// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_schedule.h"

#include <QDate>
#include <QString>

// The UID of a frame's event. It follows the date, the item name and which occurrence of
// that name in the day's list the frame is (the first "Work", the second "Work", ...), not
// the frame's times: a moved item keeps its event, so a calendar updates it instead of
// keeping the old one beside the new.
namespace event_uid {

// "YYYYMMDD-<UUID>@tidemark"
QString uidOf(const DaySchedule& day, QDate date, qsizetype index);

// Whether `uid` is one that uidOf gives for some frame on `date`.
bool isUidOfDay(const QString& uid, QDate date);

} // namespace event_uid
