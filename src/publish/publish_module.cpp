// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar module's one entry: the window's publisher, owned by the caller.
#include "caldav_calendar_publisher.h"

extern "C" __attribute__((visibility("default"))) CalendarPublisher*
tidemarkCreateCalendarPublisher() {
    return new CalDavCalendarPublisher;
}
