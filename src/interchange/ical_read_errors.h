// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

#include <libical/ical.h>

#include <optional>

// What libical could not read in an event, and where in the text it stands, so that an
// import error can point at the line to mend.
namespace ical_read_errors {

// A time property (DTSTART, DTEND, DURATION, RRULE, RDATE, EXDATE, RECURRENCE-ID) whose
// value libical could not read: it drops such a property and leaves an X-LIC-ERROR in its
// place, which would otherwise read as a frame of no length or an event that never repeats.
struct UnreadValue {
    QString property;
    QString value;
};
std::optional<UnreadValue> firstUnreadTimeValue(icalcomponent* event);

// The 1-based number of the first line of `source` that is the property `name` (followed
// by ':' or ';', any case) and holds `value` (when not empty); 0 when there is none.
int lineOf(QByteArrayView source, QByteArrayView name, QByteArrayView value = {});

} // namespace ical_read_errors
