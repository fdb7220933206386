// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "caldav_publish.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <atomic>
#include <optional>

// Reading a day from a CalDAV calendar, shared by tdmk import --caldav and the window.
namespace caldav_fetch {

// The calendar objects with events around `date` (and the repeating ones) as one iCalendar
// text, for the import rules; none after a failure, with `error` (and `cancelled` when it
// was the user's cancel).
std::optional<QByteArray> dayCalendar(const caldav_publish::Target& target, QDate date,
                                      QString& error, bool* cancelled = nullptr,
                                      const std::atomic_bool* cancel = nullptr);

} // namespace caldav_fetch
