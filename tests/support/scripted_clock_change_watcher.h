// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock_change_watcher.h"

// The system clock set on a test's word, as the kernel would tell it.
class ScriptedClockChangeWatcher final : public ClockChangeWatcher {
public:
    void clockSet() { announce(ClockChange::Set); }
};
