// SPDX-License-Identifier: GPL-3.0-or-later
#include "timerfd_clock_change_watcher.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

// Far enough that the timer itself never runs out while the program does.
constexpr time_t kArmAheadSeconds = 365L * 24 * 60 * 60;

} // namespace

TimerfdClockChangeWatcher::TimerfdClockChangeWatcher()
    : m_fd(timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC)) {
    if (m_fd >= 0 && !arm()) {
        close(m_fd);
        m_fd = -1;
    }
    if (m_fd < 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                     [this] { onReadable(); });
}

TimerfdClockChangeWatcher::~TimerfdClockChangeWatcher() {
    m_notifier.reset();
    if (m_fd >= 0)
        close(m_fd);
}

// Armed again after every set clock: a cancelled timer stays cancelled until re-armed.
bool TimerfdClockChangeWatcher::arm() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    itimerspec due{};
    due.it_value.tv_sec = now.tv_sec + kArmAheadSeconds;
    return timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &due, nullptr) == 0;
}

void TimerfdClockChangeWatcher::onReadable() {
    std::uint64_t expirations = 0;
    const ssize_t got = read(m_fd, &expirations, sizeof expirations);
    const bool set = got < 0 && errno == ECANCELED;
    // Without a timer armed the tick's minute is all that is left to notice a change.
    if (!arm())
        m_notifier->setEnabled(false);
    if (set)
        announce(ClockChange::Set);
}
