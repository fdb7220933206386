// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

// The normal window's size rule: from the screen to the client area and the view panel.
struct MainLayout {
    static constexpr int controlPanelHeight = 32;
    static constexpr int titlePanelHeight = 32;
    static constexpr int sidePanelWidth = 250;
    // Top of the view panel: two tool strips, then the title strip.
    static constexpr int listAreaTop = 2 * controlPanelHeight + titlePanelHeight;

    int clientWidth = 0;
    int clientHeight = 0;
    int listAreaWidth = 0;
    int listAreaHeight = 0;
};

// Height 90 % of the screen clamped to 600..800, width the screen's clamped to
// 900..1000 (integer arithmetic); the view panel leaves 250 pixels for the side panel.
MainLayout mainLayoutFor(QSize screen);
