// SPDX-License-Identifier: GPL-3.0-or-later
#include "pie_graph.h"

#include "item_label_painter.h"
#include "pie_geometry.h"

#include <QPainter>

#include "color_value.h"

// Works in two steps: layOutSectors turns the records into arcs, ticks and placed names, and the
// paint methods replay that result, skipping what the area to be painted cannot show. Sectors and
// arcs share one index, so they are replaced together. Radius and label margin determine the
// widget's size, on which the whole layout rests, so a change of either calls for a new layout
// before the graph is shown again.
PieGraph::PieGraph(QWidget* parent) : GraphCanvas(parent) {
    resizeBySizeRule();
}

void PieGraph::resizeBySizeRule() {
    const int side = pie_geometry::graphSide(m_radius, m_tickLength, m_labelMargin);
    resizeCanvas(QSize(side, side));
}

void PieGraph::setRadius(int radius) {
    // An unchanged radius returns early because resizing would blank the graph.
    if (radius == m_radius)
        return;
    m_radius = radius;
    resizeBySizeRule();
}

void PieGraph::setLabelMargin(int margin) {
    if (margin == m_labelMargin)
        return;
    m_labelMargin = margin;
    resizeBySizeRule();
}

QPoint PieGraph::circleOrigin() const {
    return pie_geometry::circleOrigin(size(), m_radius);
}

void PieGraph::paintSectors(QPainter& painter, const QRect& area) const {
    const QPoint origin = circleOrigin();
    // The painter's ellipse covers its rectangle's right and bottom edge as well.
    const QRect square(origin, QSize(2 * m_radius, 2 * m_radius));
    const auto angles = pie_geometry::anglesReaching(origin, m_radius, area);
    if (!angles)
        return;
    painter.setPen(QPen(toQColor(sectorPenColor), 1));
    for (std::size_t i = 0; i < m_sectors.size(); ++i) {
        const auto& arc = m_arcs[i];
        // Arcs without a value paint nothing but keep their place, so index i still names the same
        // sector.
        if (!arc || !pie_geometry::sliceMeets(*arc, *angles))
            continue;
        painter.setBrush(toQColor(m_sectors[i].color));
        // A pie of a full turn would also show a line from the centre to the rim.
        if (arc->fullCircle)
            painter.drawEllipse(square);
        else
            painter.drawPie(square, arc->qtStart16, arc->qtSpan16);
    }
}

void PieGraph::layOutTicks() {
    m_ticks.clear();
    const QPoint origin = circleOrigin();
    for (int i = 0; i < tickCount; ++i) {
        // Zero turns major ticks off and must be tested first, since the remainder by zero is
        // undefined.
        const bool major = majorTickEvery != 0 && i % majorTickEvery == 0;
        const double angle = pie_geometry::tickAngle(tickStartAngle, i, tickCount);
        // Width 0 is Qt's cosmetic pen, one pixel wide at any scale.
        m_ticks.push_back({pie_geometry::tickLine(origin, m_radius, m_tickLength, angle),
                           major ? majorTickWidth : 0});
    }
}

void PieGraph::paintTicks(QPainter& painter, const QRect& area) const {
    const QColor colour = toQColor(tickColor);
    for (const Tick& tick : m_ticks) {
        // Half the pen's width plus slack, as the box covers just the line's own points.
        const int reach = tick.width / 2 + 2;
        const QRect box = QRect(tick.line.p1(), tick.line.p2()).normalized();
        if (!box.adjusted(-reach, -reach, reach, reach).intersects(area))
            continue;
        painter.setPen(QPen(colour, tick.width));
        painter.drawLine(tick.line);
    }
}

void PieGraph::layOutSectors(std::vector<SectorRecord> records) {
    // The tick fields and the radius are set before each draw, so the ticks follow them.
    layOutTicks();
    m_sectors = std::move(records);
    m_arcs.clear();
    m_arcs.reserve(m_sectors.size());
    for (const SectorRecord& record : m_sectors)
        m_arcs.push_back(
            pie_geometry::sectorArc(circleOrigin(), m_radius, record.start, record.end));
    // The same font goes to setItemLabels below, so the measured sizes fit the painted text.
    const QFontMetrics metrics(font());
    std::vector<pie_geometry::ItemLabelInput> inputs;
    inputs.reserve(m_sectors.size());
    for (const SectorRecord& record : m_sectors)
        inputs.push_back({pie_geometry::midAngle(record.start, record.end),
                          itemLabelSize(metrics, record.name)});
    // Results come back in input order, which the loop below relies on to match names, sizes and
    // colours.
    const auto placed =
        pie_geometry::placeItemLabels(inputs, size(), graphPos(), m_radius, maxLabelMoves);

    std::vector<ItemLabel> labels;
    labels.reserve(m_sectors.size());
    const QColor fontColour = palette().color(QPalette::WindowText);
    for (std::size_t i = 0; i < m_sectors.size(); ++i)
        labels.push_back({m_sectors[i].name, QRect(placed[i].topLeft, inputs[i].textSize),
                          itemTextColor(m_sectors[i].color, fontColour)});
    setItemLabels(std::move(labels), font());
}
