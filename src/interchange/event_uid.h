// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_schedule.h"

#include <QDate>
#include <QString>

// The UID of a frame's event. It follows the date, the item name and which occurrence of
// that name in the day's list the frame is (the first "Work", the second "Work", ...), not
// the frame's times: a moved item keeps its event, so a calendar updates it instead of
// keeping the old one beside the new. A random part of the publishing user's own keeps two
// users' "Work" on one date apart.
namespace event_uid {

// "YYYYMMDD-<UUID>.<userPart>@tidemark"; without a user part "YYYYMMDD-<UUID>@tidemark", the
// form earlier versions published.
QString uidOf(const DaySchedule& day, QDate date, qsizetype index,
              const QString& userPart = QString());

// Whether `uid` is one that uidOf gives for some frame on `date`, with `userPart` or in the
// earlier form without one.
bool isUidOfDay(const QString& uid, QDate date, const QString& userPart = QString());

// A new random user part: 16 lower-case hex digits.
QString newUserPart();

} // namespace event_uid
