// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock_change_watcher.h"

#include <memory>

class QSocketNotifier;

// Linux tells of a set clock without polling: a CLOCK_REALTIME timer armed with
// TFD_TIMER_CANCEL_ON_SET reads ECANCELED the moment the clock is set. The timer is armed
// far ahead, so it wakes nobody otherwise.
class TimerfdClockChangeWatcher final : public ClockChangeWatcher {
public:
    TimerfdClockChangeWatcher();
    ~TimerfdClockChangeWatcher() override;

    // False where no such timer could be made: then no event comes.
    bool isWatching() const { return m_fd >= 0; }

private:
    bool arm();
    void onReadable();

    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
