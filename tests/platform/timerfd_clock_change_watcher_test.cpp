// SPDX-License-Identifier: GPL-3.0-or-later
// The kernel takes the timer the watcher arms (a wrong flag or clock is refused at once),
// and the timer, armed far ahead, wakes nobody while the clock is left alone. Setting the
// clock needs a privilege the tests do not have: the window's reaction to a set clock is
// proven with a scripted watcher (main_window_tick_test).

#include "timerfd_clock_change_watcher.h"

#include <QtTest>

class TimerfdClockChangeWatcherTest : public QObject {
    Q_OBJECT
private slots:
    void watchesWithoutWaking() {
        TimerfdClockChangeWatcher watcher;
        QVERIFY(watcher.isWatching());
        int announced = 0;
        watcher.setHandler([&announced](ClockChange) { ++announced; });
        QTest::qWait(200);
        QCOMPARE(announced, 0);
        QVERIFY(watcher.isWatching());
    }
};

QTEST_GUILESS_MAIN(TimerfdClockChangeWatcherTest)
#include "timerfd_clock_change_watcher_test.moc"
