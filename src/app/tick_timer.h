// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>

// The clock tick's timer, landing within a millisecond of its due time (a few at a positive
// nice) however long it sleeps. Linux lets a sleep end up to 0.1 % of its length late (0.5 % at a
// positive nice, up to 100 ms), so a minute's sleep would put the tick, and the alarm it raises,
// tens of milliseconds behind the second. An extra wake shortly before the due time leaves a last
// sleep short enough that its slack is a fraction of a millisecond. A tick every second
// needs none: a second's sleep is at most a few milliseconds late.
class TickTimer : public QTimer {
    Q_OBJECT
public:
    explicit TickTimer(QObject* parent = nullptr);

    // Starts the timer for msec, with the wake before it when the sleep is long.
    void startLanding(int msec);

private:
    QTimer* m_approach = nullptr;
};
