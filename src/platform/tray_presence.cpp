// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray_presence.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace {

const QString statusNotifierWatcherName = QStringLiteral("org.kde.StatusNotifierWatcher");

// The screen the program shows on: the number after the dot of DISPLAY, 0 without one.
int displayScreen() {
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype dot = display.lastIndexOf('.');
    const qsizetype colon = display.lastIndexOf(':');
    if (dot < 0 || dot < colon)
        return 0;
    bool ok = false;
    const int screen = display.mid(dot + 1).toInt(&ok);
    return ok ? screen : 0;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const QByteArray& name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, quint16(name.size()), name.constData()),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

TrayPresence::TrayPresence(QObject* parent) : QObject(parent) {
    watchStatusNotifierWatcher();
    watchXembedTray();
}

TrayPresence::~TrayPresence() {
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
    m_statusNotifierWatcher = bus.interface()->isServiceRegistered(statusNotifierWatcherName);
}

void TrayPresence::watchXembedTray() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Other platforms may answer as X11 without a connection (offscreen does).
    if (!x11 || !x11->connection())
        return;
    m_connection = x11->connection();
    m_trayAtom = internAtom(m_connection,
                            QByteArray("_NET_SYSTEM_TRAY_S") + QByteArray::number(displayScreen()));
    m_managerAtom = internAtom(m_connection, QByteArrayLiteral("MANAGER"));
    QCoreApplication::instance()->installNativeEventFilter(this);
    followXembedOwner();
}

void TrayPresence::followXembedOwner() {
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, m_trayAtom), nullptr);
    const xcb_window_t owner = reply ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
    std::free(reply);
    if (owner != XCB_WINDOW_NONE) {
        // The same mask Qt's own tray code asks for on this window: both get its end.
        const quint32 mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, owner, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
    update(m_statusNotifierWatcher, owner);
}

bool TrayPresence::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
    case XCB_DESTROY_NOTIFY:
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
    if (isPresent() != wasPresent)
        emit changed();
}
