// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

// Weekdays as the week schedule numbers them: 0 Sunday .. 6 Saturday.
namespace weekday {

// The weekday index of a date.
int indexOf(const QDate& date);

// Caption of weekday i in the interface language; empty outside 0..6.
QString caption(int i);

} // namespace weekday
