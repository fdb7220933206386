// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

// The Tidemark program icon, embedded in the program.
namespace program_icon {

// Every rendered size, for window and task bar icons.
QIcon icon();

// The icon at `size` × `size` pixels (scaled from the nearest larger rendering).
QPixmap pixmap(int size);

} // namespace program_icon
