// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph_canvas.h"
#include "pie_geometry.h"
#include "schedule_records.h"

#include <QtGlobal>

#include <vector>

// A 24-hour dial painted from sector records: filled sectors, ticks on the rim and the
// item names inside the sectors. It knows nothing about schedules.
class PieGraph : public GraphCanvas {
    Q_OBJECT
public:
    explicit PieGraph(QWidget* parent = nullptr);

    int radius() const { return m_radius; }
    // Resizes the graph to 2 (radius + tickLength + labelMargin) + 10 square; white until
    // the next draw.
    void setRadius(int radius);
    int labelMargin() const { return m_labelMargin; }
    // Room for the hour labels outside the ticks (30 with hour labels, 0 without).
    void setLabelMargin(int margin);
    int tickLength() const { return m_tickLength; }
    // Top-left of the circle's bounding square, widget coordinates.
    QPoint circleOrigin() const;

    // Moving the graph moves its item labels with it (they live in its coordinates).
    void setTop(int y) { move(x(), y); }
    void setLeft(int x) { move(x, y()); }

    quint32 sectorPenColor = 0x000000;
    int tickCount = 18;
    int tickStartAngle = 0;
    quint32 tickColor = 0x000000;
    int majorTickEvery = 0;
    int majorTickWidth = 3;
    int maxLabelMoves = 3;

protected:
    // Keeps the sectors and ticks to paint, places and untangles the names as the item
    // labels.
    void layOutSectors(std::vector<SectorRecord> records);
    // Each paints over what is there.
    void paintSectors(QPainter& painter, const QRect& area) const;
    void paintTicks(QPainter& painter, const QRect& area) const;

private:
    struct Tick {
        QLine line;
        int width = 0;
    };

    void resizeBySizeRule();
    void layOutTicks();

    std::vector<SectorRecord> m_sectors;
    // The painter's slice of each sector, none for what paints nothing.
    std::vector<std::optional<pie_geometry::SectorArc>> m_arcs;
    std::vector<Tick> m_ticks;
    int m_radius = 100;
    int m_tickLength = 5;
    int m_labelMargin = 30;
};
