// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The size and place rules of the skin window (and where the normal window starts), as
// plain functions of numbers.

// Skin sizes: 0 ORG (full), 1 L, 2 M1, 3 M2, 4 S; any other value is full size.
enum SkinSize { SkinSizeOrg = 0, SkinSizeL = 1, SkinSizeM1 = 2, SkinSizeM2 = 3, SkinSizeS = 4 };

// factor × value truncated toward zero, taken from the exact product of the double factor,
// so 0.3 × 750 (the double 0.3 lies just below three tenths) gives 224, not 225.
int truncatedProduct(double factor, int value);

// The view panel in skin mode: fractions of the full view panel (listArea); the timeline
// keeps more of its width at the two smallest sizes.
QSize skinPanelSize(int skinSize, bool timeline, QSize listArea);

// Side in pixels of the graph's current-time mark at a skin size.
int skinTimeMarkSize(int skinSize);

// Window alpha (0 transparent .. 255 opaque) of a transparency level 0..5; other levels 220.
int skinAlpha(int level);

// Top-left that keeps a window inside the screen: a negative top or left becomes the
// screen's edge, else a bottom or right edge past the screen moves the window back in.
QPoint keptOnScreen(const QRect& window, const QRect& screen);

// Frame position of the normal window at start-up: 2 pixels below the screen's top edge,
// centred across it (at its left edge when wider than the screen).
QPoint normalWindowStartPosition(int frameWidth, const QRect& screen);

struct SkinControlPlaces {
    QPoint buttons; // top-left of the enter and exit buttons (they share one place)
    QPoint label;   // top-left of the clock label
};

// Buttons 2 pixels from the panel's bottom-right corner; the clock label's bottom 4 pixels
// above the panel's bottom, at the left edge for the smallest size, else just left of the
// buttons.
SkinControlPlaces skinControlPlaces(QSize panel, QSize button, QSize label, bool smallest);
