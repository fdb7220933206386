// SPDX-License-Identifier: GPL-3.0-or-later
#include "tick_timer.h"

#include <sys/prctl.h>

namespace {

// Longer than the largest slack of the long sleep (100 ms), so the approach always wakes
// before the tick is due.
constexpr int kApproachLeadMs = 120;
// A sleep of a second, the tick while seconds are shown, ends at most 1 ms late (5 ms at a
// positive nice): a wake before it would double the wakes of every second for nothing.
constexpr int kLongSleepMs = 1500;
// The slack of the thread's own short sleeps, in nanoseconds (the kernel's default is 50 µs).
constexpr unsigned long kThreadSlackNs = 1000;

} // namespace

TickTimer::TickTimer(QObject* parent) : QTimer(parent), m_approach(new QTimer(this)) {
    setTimerType(Qt::PreciseTimer);
    m_approach->setObjectName(QStringLiteral("tickApproachTimer"));
    m_approach->setSingleShot(true);
    m_approach->setTimerType(Qt::PreciseTimer);
    // The thread that owns the tick sleeps in the event loop: its last, short sleep before a
    // tick ends within a microsecond of the kernel's estimate.
    prctl(PR_SET_TIMERSLACK, kThreadSlackNs, 0, 0, 0);
}

void TickTimer::startLanding(int msec) {
    start(msec);
    // The approach does nothing when it fires: waking the event loop is all it is for, so
    // the loop's next sleep, to the tick, is short.
    if (msec > kLongSleepMs)
        m_approach->start(msec - kApproachLeadMs);
    else
        m_approach->stop();
}
