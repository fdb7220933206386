// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_schedule.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QUrl>

// Publishing a day into a CalDAV calendar, shared by tdmk and the window.
namespace caldav_publish {

// A calendar to talk to, with the password of its user.
struct Target {
    QUrl url;
    QString user;
    QString password;
};

struct Result {
    int stored = 0;
    int removed = 0;
    QString error; // empty when done
};

// Puts the frames of `day` on `date` into the calendar (replacing the events of ours for
// that day, which the UID rule finds), each with display alarms `alarmMinutes` before its
// end, and deletes the day's events of ours that are no longer in it. Other programs'
// events are never touched.
Result publishDay(const Target& target, const DaySchedule& day, QDate date,
                  const QList<int>& alarmMinutes);

} // namespace caldav_publish
