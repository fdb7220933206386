// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_translucency.h"

#include "wayland_session.h"
#include "x11_selection.h"

#include <QString>

// Rules out Wayland first, then looks up the owner of the compositing selection for the screen in
// use, _NET_WM_CM_S0 for screen 0. Without an X connection there is no owner to ask for, and the
// answer is Available.
Translucency windowTranslucency() {
    if (onWaylandPlatform())
        return Translucency::NotOnWayland;
    xcb_connection_t* connection = x11_selection::connection();
    if (connection == nullptr)
        return Translucency::Available;
    const quint32 selection =
        x11_selection::atom(connection, QByteArray("_NET_WM_CM_S") +
                                            QByteArray::number(x11_selection::displayScreen()));
    return x11_selection::owner(connection, selection) != 0 ? Translucency::Available
                                                            : Translucency::NoCompositingManager;
}
