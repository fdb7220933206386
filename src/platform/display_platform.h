// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

namespace display_platform {

// The Qt platform the program asks for before Qt picks one. In a Wayland session that also
// offers Xwayland, "xcb": there the window manager honours the positions, the stacking and
// the opacity the skin window and the alarm pop-up ask for, which a Wayland client cannot
// set. Empty when the user chose a platform (QT_QPA_PLATFORM, -platform before any "--")
// or the session is not both.
QByteArray preferred(const QStringList& arguments, const QProcessEnvironment& environment);

} // namespace display_platform
