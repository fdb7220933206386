// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sleep_watcher.h"

// Sleep and resume on a test's word, as logind would announce them.
class ScriptedSleepWatcher final : public SleepWatcher {
public:
    void goToSleep() { announce(SleepEvent::GoingToSleep); }
    void resume() { announce(SleepEvent::Resumed); }
};
