// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the program's windows can be translucent now, and if not, why.
enum class Translucency {
    Available,
    // On X a compositing manager must own the screen's _NET_WM_CM_Sn selection.
    NoCompositingManager,
    // Qt's Wayland windows take no opacity.
    NotOnWayland,
};

// Asked each time: a compositing manager may start or stop while the program runs.
Translucency windowTranslucency();
