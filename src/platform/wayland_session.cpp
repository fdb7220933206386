// SPDX-License-Identifier: GPL-3.0-or-later
#include "wayland_session.h"

#include <QGuiApplication>

bool onWaylandPlatform() {
    // "wayland", or "wayland-egl" and the like.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
