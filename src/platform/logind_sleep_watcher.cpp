// SPDX-License-Identifier: GPL-3.0-or-later
#include "logind_sleep_watcher.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kInterface = QStringLiteral("org.freedesktop.login1.Manager");

} // namespace

LogindSleepWatcher::LogindSleepWatcher(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), bus_(bus) {
    if (!bus_.isConnected())
        return;
    // The lock is asked for after the signal is listened to: holding it means the signal
    // will be heard.
    if (bus_.connect(kService, kPath, kInterface, QStringLiteral("PrepareForSleep"), this,
                     SLOT(onPrepareForSleep(bool))))
        takeDelayLock();
}

void LogindSleepWatcher::takeDelayLock() {
    if (!(bus_.connectionCapabilities() & QDBusConnection::UnixFileDescriptorPassing))
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep") << QStringLiteral("Tidemark")
         << tr("Stopping the alarm sound before the computer sleeps") << QStringLiteral("delay");
    // Never waited for: a desktop without logind must not slow the start down.
    auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* finished) {
                const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *finished;
                finished->deleteLater();
                // A lock granted after the computer began to sleep would only hold it up.
                if (reply.isValid() && !asleep_)
                    delayLock_ = reply.value();
            });
}

void LogindSleepWatcher::onPrepareForSleep(bool start) {
    if (start == asleep_)
        return;
    asleep_ = start;
    if (start) {
        announce(SleepEvent::GoingToSleep);
        delayLock_ = QDBusUnixFileDescriptor();
    } else {
        announce(SleepEvent::Resumed);
        takeDelayLock();
    }
}
