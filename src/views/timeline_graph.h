// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph_canvas.h"
#include "schedule_records.h"
#include "timeline_geometry.h"

#include <QtGlobal>

#include <vector>

// A vertical time axis painted from bar records: the grey axis bar with its grid and ticks,
// one bar per frame right of it and the item names on or beside the bars.
class TimelineGraph : public GraphCanvas {
    Q_OBJECT
public:
    explicit TimelineGraph(QWidget* parent = nullptr);

    // Resize the graph; it is white until the next draw.
    void setWidth(int width);
    void setHeight(int height);

    // Axis bar position, length and widths; the bars start at barsLeft().
    timeline_geometry::Axis axis;
    quint32 axisColor = 0x808080;
    int labelShift = 10;
    int labelIndent = 16;
    int tickCount = 10;
    quint32 tickColor = 0x000000;
    int majorTickEvery = 0;
    int majorTickWidth = 3;
    int tickLength = 5;
    int maxLabelMoves = 8;

protected:
    // Keeps the bars to paint, places their names as the item labels.
    void layOutBars(std::vector<BarRecord> records);
    // Each paints over what is there.
    void paintAxis(QPainter& painter) const;
    void paintBars(QPainter& painter) const;
    void paintTicks(QPainter& painter) const;

private:
    std::vector<BarRecord> m_bars;
};
