// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "event_source.h"

enum class SleepEvent { GoingToSleep, Resumed };

// The computer going to sleep and waking up, behind an interface so tests can script
// them. Where nothing announces sleep, no event ever comes.
class SleepWatcher : public EventSource<SleepEvent> {
public:
    virtual ~SleepWatcher() = default;
};
