// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "day_schedule.h"

#include <QDate>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <atomic>

// Publishing a day into a CalDAV calendar, shared by tdmk and the window.
namespace caldav_publish {

// A calendar to talk to, with the password of its user.
struct Target {
    QUrl url;
    QString user;
    QString password;
    QString userPart = {}; // the publishing user's random part of every UID
    // Trusted beside the system's authorities (a home server's own certificate).
    QList<QSslCertificate> trustedCertificates = {};
};

struct Result {
    int stored = 0;
    int removed = 0;
    int alreadyThere = 0;   // items that are another program's events, left as they are
    QString error;          // empty when done
    bool cancelled = false; // the error is the user's cancel, not the server's
};

// Puts the frames of `day` on `date` into the calendar (replacing the events of ours for
// that day, which the UID rule finds, in the user's form or the earlier one), each with
// display alarms `alarmMinutes` before its end, and deletes the day's events of ours that
// are no longer in it. Nothing is written unless the address is a calendar of events. Other
// programs' events are never touched, and a frame that is one of them (a day read back from
// the calendar: the same name, start and end) is not published beside it. Once `cancelled`
// is true (it may be set from another thread) the request under way ends and nothing more
// is sent.
Result publishDay(const Target& target, const DaySchedule& day, QDate date,
                  const QList<int>& alarmMinutes, const std::atomic_bool* cancelled = nullptr);

} // namespace caldav_publish
