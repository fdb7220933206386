// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup_placement.h"

// Puts a pop-up 20 pixels below the label's top, or above the label when the graph's height is too
// small, shifted left to stay within the graph's right edge but not past 0.
QPoint popupTopLeft(QPoint labelTopLeft, QSize popupSize, QRect graphGeometry) {
    const int x = labelTopLeft.x();
    const int y = labelTopLeft.y();
    const int graphRight = graphGeometry.x() + graphGeometry.width();
    const int overflow = std::max(x + popupSize.width() - graphRight, 0);
    const int left = x > overflow ? x - overflow : 0;
    const int top =
        y + popupSize.height() + 20 < graphGeometry.height() ? y + 20 : y - popupSize.height() - 2;
    return QPoint(left, top);
}
