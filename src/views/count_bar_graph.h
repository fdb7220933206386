// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bar_graph.h"

class DayPlan;

// The time spent per item name of a day: one bar per distinct name, in order of first
// appearance.
class CountBarGraph : public BarGraph {
    Q_OBJECT
public:
    explicit CountBarGraph(QWidget* parent = nullptr);

    void computeTotals(const DayPlan& plan);
    const QList<CountRow>& countRows() const { return m_countRows; }
    int rowCount() const { return int(m_countRows.size()); }

    // Sizes the graph and paints the plan's totals on `parent`. A plan without named frames
    // clears the graph, so no earlier total stays standing.
    void showDayCount(const DayPlan* plan, QWidget* parent, int width, int height);

private:
    QList<CountRow> m_countRows;
};
