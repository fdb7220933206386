// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_layout.h"

#include <algorithm>

// Clamps the window's size, then takes the strips and side panel off it to get the view panel.
MainLayout mainLayoutFor(QSize screen) {
    MainLayout layout;
    // A 1366 by 768 screen gives height 691, leaving 595 below the strips.
    const int height = std::clamp(screen.height() * 90 / 100, 600, 800);
    const int width = std::clamp(screen.width(), 900, 1000);
    layout.listAreaHeight = height - MainLayout::listAreaTop;
    layout.listAreaWidth = width - MainLayout::sidePanelWidth;
    layout.clientHeight = MainLayout::listAreaTop + layout.listAreaHeight;
    layout.clientWidth = layout.listAreaWidth + MainLayout::sidePanelWidth;
    return layout;
}
