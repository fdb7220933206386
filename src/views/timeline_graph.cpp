// SPDX-License-Identifier: GPL-3.0-or-later
#include "timeline_graph.h"

#include "item_label_painter.h"

#include <QPainter>

#include "color_value.h"

namespace {

// Fills and outlines exactly the pixels of rect (its right and bottom edges excluded).
void paintRectangle(QPainter& painter, const QRect& rect) {
    // A frame without duration gives a bar of height 0. Without this test it would reach drawRect
    // with a height of -1.
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    // A one-pixel outline makes drawRect cover one pixel more than the given width and height, so
    // both are reduced by one.
    painter.drawRect(rect.x(), rect.y(), rect.width() - 1, rect.height() - 1);
}

} // namespace

TimelineGraph::TimelineGraph(QWidget* parent) : GraphCanvas(parent) {
    // Replaces the header's initial value with one derived from the defaults, 6 + 10 = 16.
    // Changing barWidth or labelShift later does not update it.
    labelIndent = axis.barWidth + labelShift;
    resizeCanvas(QSize(100, 100));
}

void TimelineGraph::setWidth(int width) {
    // Skipping an unchanged width keeps the drawn picture, since a resize leaves the graph white
    // until the next draw.
    if (width != this->width())
        resizeCanvas(QSize(width, height()));
}

void TimelineGraph::setHeight(int height) {
    if (height != this->height())
        resizeCanvas(QSize(width(), height));
}

void TimelineGraph::paintAxis(QPainter& painter) const {
    const QColor colour = toQColor(axisColor);
    painter.setPen(QPen(colour, 1));
    painter.setBrush(colour);
    paintRectangle(painter, QRect(axis.origin, QSize(axis.width, axis.length)));
    // Drawn after the grey bar, which would otherwise cover the part of this line that lies on its
    // left edge.
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(axis.origin, axis.origin + QPoint(0, axis.length));
}

void TimelineGraph::paintBars(QPainter& painter) const {
    painter.setPen(QPen(Qt::black, 1));
    for (const BarRecord& record : m_bars) {
        painter.setBrush(toQColor(record.color));
        // A frame that passes midnight comes back as two rectangles, both painted in the record's
        // colour.
        for (const QRect& rect : timeline_geometry::barRects(axis, record.span))
            paintRectangle(painter, rect);
    }
}

void TimelineGraph::paintTicks(QPainter& painter) const {
    // Also keeps gridOffset from dividing by zero.
    if (tickCount <= 0)
        return;
    const int x = axis.origin.x();
    // The end is included, so 10 divisions draw 11 lines, with one at each end of the axis.
    for (int i = 0; i <= tickCount; ++i) {
        const int y = axis.origin.y() + timeline_geometry::gridOffset(axis.length, i, tickCount);
        // Dotted across the bar, the gaps in the bar's own colour.
        painter.setPen(QPen(toQColor(axisColor), 0));
        painter.drawLine(x, y, x + axis.width - 1, y);
        painter.setPen(QPen(toQColor(tickColor), 0, Qt::DotLine));
        painter.drawLine(x, y, x + axis.width - 1, y);
        const bool major = majorTickEvery != 0 && i % majorTickEvery == 0;
        painter.setPen(QPen(toQColor(tickColor), major ? majorTickWidth : 0));
        painter.drawLine(x, y, x - tickLength, y);
    }
}

// Spans, sizes, rectangles and labels all follow the order of m_bars and are matched by index. The
// names are measured and placed with the current font and width, so set both before calling this.
void TimelineGraph::layOutBars(std::vector<BarRecord> records) {
    m_bars = std::move(records);
    const QFontMetrics metrics(font());
    std::vector<timeline_geometry::BarSpan> spans;
    std::vector<QSize> sizes;
    spans.reserve(m_bars.size());
    sizes.reserve(m_bars.size());
    for (const BarRecord& record : m_bars) {
        spans.push_back(record.span);
        sizes.push_back(itemLabelSize(metrics, record.name));
    }
    const std::vector<QRect> rects = timeline_geometry::placeItemLabels(
        axis, spans, sizes, width(), labelIndent, labelShift, maxLabelMoves);

    std::vector<ItemLabel> labels;
    labels.reserve(m_bars.size());
    const QColor fontColour = palette().color(QPalette::WindowText);
    for (std::size_t i = 0; i < m_bars.size(); ++i) {
        // A name that runs past its bar onto the white background is always black.
        const bool insideBar = axis.barWidth - rects[i].width() > labelIndent;
        // The item's own text colour needs a bar wider than name and indent together: with indent
        // 16, a 120-pixel bar takes names up to 103 pixels. The default 6-pixel bar gives black.
        labels.push_back(
            {m_bars[i].name, rects[i],
             insideBar ? itemTextColor(m_bars[i].color, fontColour) : QColor(Qt::black)});
    }
    setItemLabels(std::move(labels), font());
}
