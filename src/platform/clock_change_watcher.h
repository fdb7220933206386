// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "event_source.h"

// Someone set the system clock (by hand or a time service). A daylight-saving change is
// not one: the clock itself goes on, only the local time's offset turns.
enum class ClockChange { Set };

// The system clock being set, behind an interface so tests can script it. Where the
// platform cannot tell, no event ever comes and the tick finds the change within a minute.
class ClockChangeWatcher : public EventSource<ClockChange> {
public:
    virtual ~ClockChangeWatcher() = default;
};
