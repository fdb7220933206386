// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_frame.h"

#include <QWidget>
#include <QWindow>

// Reads and sets the frame's position through the platform window, falling back to the widget
// until that window exists, and fixes the size and flags.
QPoint framePosition(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->framePosition() : window.pos();
}

void moveFrameTo(QWidget& window, QPoint position) {
    // Before the window is created, move() takes a frame position as well.
    if (QWindow* handle = window.windowHandle())
        handle->setFramePosition(position);
    else
        window.move(position);
}

void fixWindowSize(QWidget& window, QSize size) {
    window.setFixedSize(size);
}

void setShownWindowFlags(QWidget& window, Qt::WindowFlags flags) {
    if (window.windowFlags() == flags)
        return;
    // Noted before setWindowFlags(), which hides the window; one that was already hidden stays
    // hidden.
    const bool shown = window.isVisible();
    window.setWindowFlags(flags);
    if (shown)
        window.show();
}
