// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a graph puts the frame pop-up of a hovered item label, in the graph parent's
// coordinates: below the label (20 px down) and pulled left so it does not pass the graph's
// right edge; above the label when it would not end above the graph's height.
QPoint popupTopLeft(QPoint labelTopLeft, QSize popupSize, QRect graphGeometry);
