// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11_selection.h"

#include <QGuiApplication>
#include <qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace x11_selection {

// Looks up selection owners over Qt's own X connection: atom() turns a name into the number that
// owner() takes. Both block until the server replies and give 0 when no reply comes.
xcb_connection_t* connection() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

int displayScreen() {
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype dot = display.lastIndexOf('.');
    const qsizetype colon = display.lastIndexOf(':');
    // A dot before the last colon belongs to the host part: "a.b:1" gives 0, while ":1.2" gives 2.
    if (dot < 0 || dot < colon)
        return 0;
    bool ok = false;
    const int screen = display.mid(dot + 1).toInt(&ok);
    return ok ? screen : 0;
}

quint32 atom(xcb_connection_t* connection, const QByteArray& name) {
    // The 0 after the connection asks the server to create the atom if it does not exist yet.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, quint16(name.size()), name.constData()),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

quint32 owner(xcb_connection_t* connection, quint32 selection) {
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr);
    const xcb_window_t owner = reply ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
    // The caller owns xcb replies, and free() accepts the null of a failed request.
    std::free(reply);
    return owner;
}

} // namespace x11_selection
