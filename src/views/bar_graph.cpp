// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar_graph.h"

#include "color_value.h"
#include "graph_part_names.h"

#include <QFontMetrics>
#include <QPainter>

BarGraph::BarGraph(QWidget* parent) : QWidget(parent) {
    installGraphAccessibility();
    // Gives rowHeight() a value before the first layout; layOutRows later replaces the whole
    // layout, this field included.
    m_layout.rowHeight = 20;
    setGeometry(0, 0, 300, 200);
    // Qt then skips erasing the background, which holds only because paintBars fills the entire
    // rectangle first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BarGraph::setWidth(int width) {
    if (width == this->width() || width <= 0)
        return;
    resize(width, height());
    // The stored rows were placed for the old size, so painting stays white until they are laid
    // out again.
    m_barsShown = false;
}

void BarGraph::setHeight(int height) {
    if (height == this->height() || height <= 0)
        return;
    resize(width(), height);
    m_barsShown = false;
}

QImage BarGraph::picture() const {
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    paintBars(painter);
    return image;
}

QPicture BarGraph::drawing() const {
    QPicture recorded;
    // Fixes the recorded extent to the whole graph, so scaling does not depend on what the bars
    // happen to cover.
    recorded.setBoundingRect(rect());
    QPainter painter(&recorded);
    paintBars(painter);
    // The recording is complete only once painting ends.
    painter.end();
    return recorded;
}

void BarGraph::clearBars() {
    m_barsShown = false;
    m_rows.clear();
    update();
    announceGraphPartsChanged(this);
}

void BarGraph::showValues(int count, const QList<CountRow>& rows, QWidget* parent) {
    // Reparenting comes before the layout because layOutRows takes its font from the parent. A
    // null parent leaves the graph where it is.
    if (parent != nullptr && parentWidget() != parent) {
        setParent(parent);
        // setParent() hides a widget, even one that was visible.
        show();
    }
    clearBars();
    // A count beyond the list is cut to it: 8 asked of 5 rows shows 5. Zero or less leaves the
    // graph cleared.
    count = qMin(count, int(rows.size()));
    if (count <= 0)
        return;
    layOutRows(rows, count);
    m_barsShown = true;
    update();
    announceGraphPartsChanged(this);
}

std::vector<AccessibleGraphParts::Part> BarGraph::accessibleParts() const {
    std::vector<Part> parts;
    parts.reserve(m_rows.size());
    for (const PaintedRow& row : m_rows)
        parts.push_back(
            {graph_part_names::totalName(row.name, row.total), row.bar.united(row.nameClip)});
    return parts;
}

// Measures all texts first, since the shared name column and bar scale need every row, then turns
// the placements into m_rows. It appends, so m_rows must be empty on entry, and the widget must
// already have its final size.
void BarGraph::layOutRows(const QList<CountRow>& rows, int count) {
    // The texts take the host panel's font, as the names beside the graph would.
    m_font = parentWidget() ? parentWidget()->font() : this->font();
    const QFontMetrics metrics(m_font);
    std::vector<int> nameWidths;
    std::vector<int> valueWidths;
    std::vector<double> values;
    QStringList valueTexts;
    for (int i = 0; i < count; ++i) {
        const CountRow& row = rows[i];
        valueTexts << count_bar_layout::valueText(row.total);
        nameWidths.push_back(metrics.horizontalAdvance(row.name));
        valueWidths.push_back(metrics.horizontalAdvance(valueTexts.last()));
        values.push_back(count_bar_layout::valueOf(row.total));
    }
    m_layout = count_bar_layout::layoutBars(width(), height(), nameWidths, valueWidths, values);

    m_textHeight = metrics.height();
    for (int i = 0; i < count; ++i) {
        const count_bar_layout::BarRow& bar = m_layout.rows[std::size_t(i)];
        PaintedRow painted;
        painted.name = rows[i].name;
        painted.valueText = valueTexts[i];
        painted.total = rows[i].total;
        painted.color = count_bar_layout::barFillColor(rows[i].color);
        painted.bar = QRect(bar.barLeft, bar.top, bar.length, m_layout.rowHeight);
        painted.nameClip = QRect(4, bar.top, m_layout.nameColumnWidth, m_textHeight);
        // valueLeft gets the 4-pixel left margin added here, while barLeft is used unchanged: a
        // valueLeft of 120 puts the text at x = 124.
        painted.valueTopLeft = QPoint(4 + bar.valueLeft, bar.top);
        m_rows.push_back(painted);
    }
}

void BarGraph::paintBars(QPainter& painter) const {
    painter.fillRect(rect(), Qt::white);
    if (!m_barsShown)
        return;
    const QFontMetrics metrics(m_font);
    painter.setFont(m_font);
    painter.setPen(Qt::black);
    // Names start at x = 4, so a 100-pixel name column ends at 104 and the line at 108 keeps 4
    // pixels clear of it.
    const int lineX = m_layout.nameColumnWidth + 8;
    painter.drawLine(lineX, 4, lineX, height() - 4);
    for (const PaintedRow& painted : m_rows) {
        // The outline lies inside the bar's corners; a zero-length bar paints nothing.
        if (painted.bar.width() > 0) {
            painter.setBrush(toQColor(painted.color));
            // With a one-pixel pen drawRect covers one pixel more than the rectangle's size, so a
            // bar 50 wide is drawn as 49.
            painter.drawRect(painted.bar.adjusted(0, 0, -1, -1));
        }
        // The clip must end with the name; otherwise the value text and the next row's bar would
        // be cut to this name's area.
        painter.save();
        painter.setClipRect(painted.nameClip);
        painter.drawText(QRect(painted.nameClip.topLeft(),
                               QSize(metrics.horizontalAdvance(painted.name) + 1, m_textHeight)),
                         Qt::AlignLeft | Qt::AlignTop, painted.name);
        painter.restore();
        painter.drawText(
            QRect(painted.valueTopLeft,
                  QSize(metrics.horizontalAdvance(painted.valueText) + 1, m_textHeight)),
            Qt::AlignLeft | Qt::AlignTop, painted.valueText);
    }
}

void BarGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintBars(painter);
}
