// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbus_notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QVariantMap>

namespace {

// Shows one alarm notification at a time over the session bus and turns the user's answer into an
// event for the handler. shownId_ ties the parts together: notify stores the id the service
// returns, the signal slots act only on that id, and withdraw or a close signal sets it back to 0.
// The action keys notify sends are the strings onActionInvoked compares.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kStopKey = QStringLiteral("stop-sound");
const QString kSnoozeKey = QStringLiteral("snooze");
// A service that does not answer within this time counts as absent: the pop-up shows.
constexpr int kCallTimeoutMs = 3000;

} // namespace

DbusNotifier::DbusNotifier(QObject* parent) : QObject(parent) {}

QString DbusNotifier::stopSoundLabel() {
    return tr("Stop Alarm Sound");
}

bool DbusNotifier::notify(const QString& summary, const QString& body, bool withSnooze) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    if (!listening_) {
        bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                    SLOT(onActionInvoked(uint, QString)));
        bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                    SLOT(onClosed(uint, uint)));
        listening_ = true;
    }
    QStringList actions{kStopKey, stopSoundLabel()};
    if (withSnooze)
        actions << kSnoozeKey << tr("Snooze");
    QVariantMap hints;
    // The uchar makes this a D-Bus byte, the type the notification specification gives this hint;
    // a plain int would travel as a 32-bit integer.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(2)));
    hints.insert(QStringLiteral("category"), QStringLiteral("alarm"));
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("org.orbelin.tidemark"));
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // An alarm stays until the user answers it (timeout 0).
    call << QStringLiteral("Tidemark") << shownId_ << QStringLiteral("appointment-soon") << summary
         << body << actions << hints << qint32(0);
    const QDBusReply<uint> reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (!reply.isValid())
        return false;
    // Sent as the id to replace in the next call: after a reply of 7, the next notify updates
    // notification 7, while 0 asks for a new one.
    shownId_ = reply.value();
    return true;
}

void DbusNotifier::onActionInvoked(uint id, const QString& key) {
    // The service's signals can also concern other programs' notifications, and 0 means none is
    // shown.
    if (id != shownId_ || id == 0)
        return;
    // Answered: some servers keep a notification with actions on screen until told.
    withdraw();
    // withdraw has already cleared the id, so a notification the handler shows from here is a new
    // one and stays up.
    if (key == kStopKey)
        announce(Action::StopSound);
    else if (key == kSnoozeKey)
        announce(Action::Snooze);
}

void DbusNotifier::withdraw() {
    if (shownId_ == 0)
        return;
    QDBusConnection::sessionBus().asyncCall(
        QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                       QStringLiteral("CloseNotification"))
        << shownId_);
    shownId_ = 0;
}

void DbusNotifier::onClosed(uint id, uint) {
    if (id == shownId_)
        shownId_ = 0;
}
