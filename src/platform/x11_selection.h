// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

struct xcb_connection_t;

// What the desktop's X helpers (a tray, a compositing manager) are found by: the owner of a
// selection named for the screen.
namespace x11_selection {

// The program's X connection; null on any other platform (offscreen answers as X11 without
// one).
xcb_connection_t* connection();
// The screen the program shows on: the number after the dot of DISPLAY, 0 without one.
int displayScreen();
// The atom of name, 0 when X gave none.
quint32 atom(xcb_connection_t* connection, const QByteArray& name);
// The window that owns the selection now, 0 when none does.
quint32 owner(xcb_connection_t* connection, quint32 selection);

} // namespace x11_selection
