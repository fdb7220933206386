// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

class CalDavClient;

// Finding the user's calendars from the address of a server, a principal or a calendar
// home: the well-known address of a bare server (RFC 6764), the user's principal
// (current-user-principal) and the calendar home (calendar-home-set).
namespace caldav_discovery {

struct Calendar {
    QUrl url;
    QString name; // the calendar's display name; empty when it has none
};

// The calendars that take events, found through `client` (made for `start`); none after
// a failure, with the client's error.
std::optional<QList<Calendar>> findCalendars(CalDavClient& client, const QUrl& start);

} // namespace caldav_discovery
