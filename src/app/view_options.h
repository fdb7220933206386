// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the views show the day and the clock; the settings keep them between runs.
struct ViewOptions {
    bool clock24H = false;
    bool clockSeconds = false;
    // The current-time mark on the list and the graphs.
    bool timeMarkOn = true;
    // The graphs label every hour instead of every third.
    bool oneHourScale = false;
    // Start-up shows the view shown at the last close.
    bool startWithLastView = false;
};
