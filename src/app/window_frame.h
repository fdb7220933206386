// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>
#include <Qt>

class QWidget;

// A top-level window's frame (the window manager's title bar and border): where it is, the
// window's fixed size and its flags. The frame changes with the flags, and the widget's
// cached frame lags behind that change, so the frame's position is read and set on the
// platform window.

// The top-left corner of the window's frame.
QPoint framePosition(const QWidget& window);
void moveFrameTo(QWidget& window, QPoint position);

// The window's size, fixed: its layout is made for it, so it offers no maximise.
void fixWindowSize(QWidget& window, QSize size);

// New flags hide a shown window; it is shown again.
void setShownWindowFlags(QWidget& window, Qt::WindowFlags flags);
