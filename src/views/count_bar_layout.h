// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_time.h"

#include <QString>
#include <QtGlobal>

#include <vector>

// Geometry of the time count bars: names on the left, one bar per name, the total to the
// right of each bar. Every float-to-pixel conversion truncates toward zero.
namespace count_bar_layout {

struct BarRow {
    int top = 0;       // y of the row; the bar is rowHeight high from here
    int barLeft = 0;   // x where the bar starts (right of the name column and its line)
    int length = 0;    // bar length in pixels
    int valueLeft = 0; // value-text left before the 4-pixel indent of the text
};

struct Layout {
    int nameColumnWidth = 0;
    int valueColumnWidth = 0;
    int barArea = 0; // length of the longest bar
    int rowHeight = 0;
    double maxValue = 0;
    std::vector<BarRow> rows;
};

// Height of one bar for n rows in a graph `height` pixels high: (height - 4n - 8) / n,
// clamped to 2 ... 100.
int rowHeightFor(int height, int n);

// Names are cut at half the width; bars are proportional to the largest value (the first of
// equal maxima). All three lists have one entry per row.
Layout layoutBars(int width, int height, const std::vector<int>& nameWidths,
                  const std::vector<int>& valueWidths, const std::vector<double>& values);

// Seconds of a total, as the bar's value.
double valueOf(const ScheduleTime& total);
// Hours with at least two digits, a colon, two-digit minutes: 07:30, 105:45.
QString valueText(const ScheduleTime& total);
// Pure white would vanish on the white background: it is painted as RGB(254, 255, 255).
quint32 barFillColor(quint32 color);

} // namespace count_bar_layout
