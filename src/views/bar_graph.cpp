#include "bar_graph.h"

#include "color_value.h"

#include <QFontMetrics>
#include <QPainter>

BarGraph::BarGraph(QWidget* parent) : QWidget(parent) {
    m_layout.rowHeight = 20;
    setGeometry(0, 0, 300, 200);
    m_canvas = QImage(size(), QImage::Format_RGB32);
    m_canvas.fill(Qt::white);
}

void BarGraph::setWidth(int width) {
    if (width == this->width() || width <= 0)
        return;
    resize(width, height());
    m_canvas = QImage(size(), QImage::Format_RGB32);
    m_canvas.fill(Qt::white);
}

void BarGraph::setHeight(int height) {
    if (height == this->height() || height <= 0)
        return;
    resize(width(), height);
    m_canvas = QImage(size(), QImage::Format_RGB32);
    m_canvas.fill(Qt::white);
}

void BarGraph::clearBars() {
    m_canvas.fill(Qt::white);
    m_rows.clear();
    update();
}

void BarGraph::showValues(int count, const QList<CountRow>& rows, QWidget* parent) {
    if (parent != nullptr && parentWidget() != parent) {
        setParent(parent);
        show();
    }
    clearBars();
    count = qMin(count, int(rows.size()));
    if (count <= 0)
        return;
    paintRows(rows, count);
    update();
}

void BarGraph::paintRows(const QList<CountRow>& rows, int count) {
    // The texts take the host panel's font, as the names beside the graph would.
    const QFont font = parentWidget() ? parentWidget()->font() : this->font();
    const QFontMetrics metrics(font);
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

    QPainter painter(&m_canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int lineX = m_layout.nameColumnWidth + 8;
    painter.drawLine(lineX, 4, lineX, height() - 4);
    const int textHeight = metrics.height();
    for (int i = 0; i < count; ++i) {
        const count_bar_layout::BarRow& bar = m_layout.rows[std::size_t(i)];
        PaintedRow painted;
        painted.name = rows[i].name;
        painted.valueText = valueTexts[i];
        painted.color = count_bar_layout::barFillColor(rows[i].color);
        painted.bar = QRect(bar.barLeft, bar.top, bar.length, m_layout.rowHeight);
        // The outline lies inside the bar's corners; a zero-length bar paints nothing.
        if (bar.length > 0) {
            painter.setBrush(toQColor(painted.color));
            painter.drawRect(painted.bar.adjusted(0, 0, -1, -1));
        }
        painted.nameClip = QRect(4, bar.top, m_layout.nameColumnWidth, textHeight);
        painter.save();
        painter.setClipRect(painted.nameClip);
        painter.drawText(QRect(4, bar.top, metrics.horizontalAdvance(painted.name) + 1, textHeight),
                         Qt::AlignLeft | Qt::AlignTop, painted.name);
        painter.restore();
        painted.valueTopLeft = QPoint(4 + bar.valueLeft, bar.top);
        painter.drawText(QRect(painted.valueTopLeft,
                               QSize(metrics.horizontalAdvance(painted.valueText) + 1, textHeight)),
                         Qt::AlignLeft | Qt::AlignTop, painted.valueText);
        m_rows.push_back(painted);
    }
}

void BarGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_canvas);
}
