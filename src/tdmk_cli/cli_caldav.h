#pragma once

#include "day_schedule.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace cli {

// A calendar to talk to, with the password found for its user.
struct CalDavTarget {
    QUrl url;
    QString user;
    QString password;
};

// The calendar at `address` for `user` (else the user in the address), its password from
// TDMK_CALDAV_PASSWORD or the secret store; none after reporting an address that may not
// be used (a password in it, or plain http to another computer) or a missing password.
std::optional<CalDavTarget> calDavTarget(const QString& address, const QString& user);

// The calendar objects with events around `date`, as one iCalendar text; none after
// reporting the failure.
std::optional<QByteArray> fetchDay(const CalDavTarget& target, QDate date);

struct PublishResult {
    int stored = 0;
    int removed = 0;
    QString error; // empty when done
};
// Puts the frames of `day` on `date` into the calendar (replacing the events of ours for
// that day, which the UID rule finds) and deletes the day's events of ours that are no
// longer in it. Other programs' events are never touched.
PublishResult publishDay(const CalDavTarget& target, const DaySchedule& day, QDate date,
                         const QList<int>& alarmMinutes);

} // namespace cli
