// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// What a PROPFIND answer (WebDAV multistatus) tells of each resource: the properties a
// client needs to tell a calendar from a principal, a calendar home or an address book, and
// to find the user's calendars.
struct DavResource {
    QString href;
    QStringList types;            // the names inside resourcetype: "collection", "calendar", ...
    bool listsComponents = false; // has a supported-calendar-component-set
    QStringList components;       // its comp names: "VEVENT", "VTODO", ...
    QString displayName;
    QString principal;    // current-user-principal
    QString calendarHome; // calendar-home-set

    bool isCalendar() const { return types.contains(QLatin1String("calendar")); }
    // A calendar that takes events: without a component set a calendar takes every kind.
    bool holdsEvents() const {
        return isCalendar() && (!listsComponents || components.contains(QLatin1String("VEVENT")));
    }
    // What it is, for a message: "an address book", "a user's principal", ...
    QString kindText() const;
};

// The resources of a multistatus answer; none (and why in `error`) when it is not XML.
std::optional<QList<DavResource>> davResourcesOf(const QByteArray& xml, QString& error);

// The PROPFIND body that asks for every property DavResource holds.
QByteArray davResourceQuery();
