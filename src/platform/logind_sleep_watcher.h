// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sleep_watcher.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>

// Sleep and resume as logind announces them on the system bus (PrepareForSleep). While
// awake it holds a delay lock, so the computer goes to sleep only after Tidemark has heard
// that it will. Without a system bus or without logind it stays silent.
class LogindSleepWatcher final : public QObject, public SleepWatcher {
    Q_OBJECT
public:
    explicit LogindSleepWatcher(const QDBusConnection& bus = QDBusConnection::systemBus(),
                                QObject* parent = nullptr);

private slots:
    void onPrepareForSleep(bool start);

private:
    void takeDelayLock();

    QDBusConnection bus_;
    bool asleep_ = false;
    // logind waits for this descriptor to close before the computer sleeps.
    QDBusUnixFileDescriptor delayLock_;
};
