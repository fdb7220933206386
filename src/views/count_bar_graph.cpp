// SPDX-License-Identifier: GPL-3.0-or-later
#include "count_bar_graph.h"

#include "day_plan.h"

CountBarGraph::CountBarGraph(QWidget* parent) : BarGraph(parent) {}

void CountBarGraph::computeTotals(const DayPlan& plan) {
    // The leading :: reaches the free function; the bare name would find this member instead.
    m_countRows = ::computeTotals(plan);
}

void CountBarGraph::showDayCount(const DayPlan* plan, QWidget* parent, int width, int height) {
    if (plan == nullptr)
        return;
    computeTotals(*plan);
    if (rowCount() == 0) {
        clearBars();
        return;
    }
    // Both setters come before showValues, which lays out for the current size and turns the bars
    // they switched off back on.
    setHeight(height);
    setWidth(width);
    showValues(rowCount(), m_countRows, parent);
}
