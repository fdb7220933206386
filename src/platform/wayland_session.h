// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's windows are Wayland windows (the user asked for it): the compositor places
// them, and they may only ask to be moved or raised.
bool onWaylandPlatform();
