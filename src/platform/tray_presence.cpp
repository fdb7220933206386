// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray_presence.h"

#include "x11_selection.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <xcb/xcb.h>

namespace {

// Watches for a tray in two independent ways, a name on the session bus and the owner of an X
// selection, and merges them into one yes-or-no answer. Bus signals and X events each refresh
// their own half and hand the other half unchanged to update(), which decides whether changed() is
// emitted. Without a bus or an X connection, that half stays false or 0.
const QString statusNotifierWatcherName = QStringLiteral("org.kde.StatusNotifierWatcher");

} // namespace

TrayPresence::TrayPresence(QObject* parent) : QObject(parent) {
    watchStatusNotifierWatcher();
    watchXembedTray();
}

TrayPresence::~TrayPresence() {
    // The filter is installed only when there is an X connection, so the same test decides its
    // removal.
    if (m_connection)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void TrayPresence::watchStatusNotifierWatcher() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto* watcher = new QDBusServiceWatcher(statusNotifierWatcherName, bus,
                                            QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                update(!newOwner.isEmpty(), m_xembedOwner);
            });
    // The watcher reports only later changes, so the present state has to be asked for once.
    m_statusNotifierWatcher = bus.interface()->isServiceRegistered(statusNotifierWatcherName);
}

void TrayPresence::watchXembedTray() {
    m_connection = x11_selection::connection();
    if (!m_connection)
        return;
    m_trayAtom =
        x11_selection::atom(m_connection, QByteArray("_NET_SYSTEM_TRAY_S") +
                                              QByteArray::number(x11_selection::displayScreen()));
    m_managerAtom = x11_selection::atom(m_connection, QByteArrayLiteral("MANAGER"));
    QCoreApplication::instance()->installNativeEventFilter(this);
    followXembedOwner();
}

void TrayPresence::followXembedOwner() {
    const xcb_window_t owner = x11_selection::owner(m_connection, m_trayAtom);
    if (owner != XCB_WINDOW_NONE) {
        // The same mask Qt's own tray code asks for on this window: both get its end.
        const quint32 mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, owner, XCB_CW_EVENT_MASK, &mask);
        // xcb only queues requests; unflushed, the mask could reach the server too late to report
        // the window's end.
        xcb_flush(m_connection);
    }
    update(m_statusNotifierWatcher, owner);
}

bool TrayPresence::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events another client sent, as a tray's announcement is; masked off, they
    // match too.
    switch (event->response_type & 0x7f) {
    case XCB_DESTROY_NOTIFY:
        // Another tray may already hold the selection, so the owner is looked up again instead of
        // being taken as 0.
        if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == m_xembedOwner)
            followXembedOwner();
        break;
    case XCB_CLIENT_MESSAGE: {
        // A new tray announces itself on the root window.
        const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (client->type == m_managerAtom && client->format == 32 &&
            client->data.data32[1] == m_trayAtom)
            followXembedOwner();
        break;
    }
    default:
        break;
    }
    return false;
}

void TrayPresence::update(bool statusNotifierWatcher, quint32 xembedOwner) {
    const bool wasPresent = isPresent();
    m_statusNotifierWatcher = statusNotifierWatcher;
    m_xembedOwner = xembedOwner;
    // With the bus name present, an X owner going from some window to 0 leaves isPresent() true,
    // and nothing is emitted.
    if (isPresent() != wasPresent)
        emit changed();
}
