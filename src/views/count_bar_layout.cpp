// SPDX-License-Identifier: GPL-3.0-or-later
#include "count_bar_layout.h"

#include <algorithm>

namespace count_bar_layout {

// Turns measured text widths and totals into pixel geometry for the bars, and a total into its
// value, text and fill colour. layoutBars reserves the two text columns first, gives the remaining
// width to the bars and stacks the rows at the height rowHeightFor returns. No state is kept
// between calls.
int rowHeightFor(int height, int n) {
    if (n <= 0)
        return 0;
    return std::clamp((height - 4 * n - 8) / n, 2, 100);
}

Layout layoutBars(int width, int height, const std::vector<int>& nameWidths,
                  const std::vector<int>& valueWidths, const std::vector<double>& values) {
    Layout layout;
    const int n = int(values.size());
    if (n == 0)
        return layout;
    // The early return above also protects this dereference: with one width per value, the lists
    // are not empty here.
    const int widestName = *std::max_element(nameWidths.begin(), nameWidths.end());
    layout.nameColumnWidth = std::min(widestName, width / 2);
    layout.valueColumnWidth = *std::max_element(valueWidths.begin(), valueWidths.end());
    layout.maxValue = *std::max_element(values.begin(), values.end());
    // A graph too narrow for its texts gets no bars rather than bars drawn backwards.
    layout.barArea = std::max(0, width - (layout.nameColumnWidth + layout.valueColumnWidth + 24));
    layout.rowHeight = rowHeightFor(height, n);

    int top = 4;
    for (int i = 0; i < n; ++i) {
        BarRow row;
        row.top = top;
        row.barLeft = layout.nameColumnWidth + 8;
        // A maximum of 0 would divide by zero, so such rows get no length. With barArea 300, a
        // value of 3600 against a maximum of 7200 gives 150.
        row.length = layout.maxValue > 0
                         ? int(layout.barArea * values[std::size_t(i)] / layout.maxValue)
                         : 0;
        row.valueLeft = row.barLeft + row.length + 8;
        layout.rows.push_back(row);
        top += layout.rowHeight + 4;
    }
    return layout;
}

double valueOf(const ScheduleTime& total) {
    return 3600.0 * total.hour() + 60.0 * total.minute() + total.second();
}

QString valueText(const ScheduleTime& total) {
    return total.formatTime(QLatin1Char(':'), true, true);
}

quint32 barFillColor(quint32 color) {
    return (color & 0x00FFFFFF) == 0x00FFFFFF ? 0x00FFFFFE : color;
}

} // namespace count_bar_layout
