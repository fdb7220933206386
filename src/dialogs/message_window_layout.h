// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// Geometry of the self-sizing message window, from the measured text.
struct MessageWindowLayout {
    // The client area.
    int windowWidth = 0;
    int windowHeight = 0;
    QRect label;
    QRect button;
};

// textWidth: the text on one line; lineHeight: one line of the font; wrappedHeight: the
// height the text needs when wrapped into the label's width (0 when not measured). The
// label is never made lower than what the wrapped text needs, so no line is cut off.
MessageWindowLayout fitMessageWindow(int textWidth, int lineHeight, QSize buttonSize,
                                     int wrappedHeight = 0);

// The label width fitMessageWindow will choose for a text of this width.
int messageLabelWidth(int textWidth);
