// SPDX-License-Identifier: GPL-3.0-or-later
#include "caldav_fetch.h"

#include "caldav_client.h"

namespace caldav_fetch {

// Fetches the calendar objects around a day with a client made for this call and joins their texts
// into one, so the result can hold several calendars in a row.
std::optional<QByteArray> dayCalendar(const caldav_publish::Target& target, QDate date,
                                      QString& error, bool* cancelled,
                                      const std::atomic_bool* cancel) {
    CalDavClient client(target.url, target.user, target.password);
    client.addTrustedCertificates(target.trustedCertificates);
    client.setCancelFlag(cancel);
    const std::optional<QList<CalDavClient::Object>> objects = client.eventsAround(date);
    if (!objects) {
        error = client.lastError();
        if (cancelled != nullptr)
            *cancelled = client.wasCancelled();
        return std::nullopt;
    }
    QByteArray all;
    // Without a line break of its own, an object's last line would run into the next object's
    // first.
    for (const CalDavClient::Object& object : *objects)
        all += object.data.endsWith('\n') ? object.data : object.data + "\r\n";
    // Finding nothing is a success, so it gives an empty calendar, not nullopt.
    if (all.isEmpty())
        all = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n";
    return all;
}

} // namespace caldav_fetch
