// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_canvas.h"

#include "fixed_colors.h"
#include "graph_accessible.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

// Base for graphs painted on white, with hoverable item labels and a movable time mark. The
// screen, picture() and drawing() share paintShown, which fills the area and calls paintGraph only
// while m_graphShown is set; showGraph sets it, clearCanvas and resizeCanvas reset it. Mouse
// events drive the label callbacks through m_hovering and are then passed to the optional handlers
// and to QWidget.
GraphCanvas::GraphCanvas(QWidget* parent) : QWidget(parent) {
    installGraphAccessibility();
    // Always painted on white: the names and hour numbers are black under any palette.
    setFixedColors(this, Qt::white);
    // Without tracking, moves arrive only while a button is pressed, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    // Promises Qt that each paint covers its whole area. The white fill in paintShown keeps that
    // promise, even when no graph is shown.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage GraphCanvas::picture() const {
    QImage image(size(), QImage::Format_RGB32);
    if (image.isNull()) // an empty graph has nothing to paint on
        return image;
    QPainter painter(&image);
    // Goes through paintShown rather than paintEvent, so the time mark is not part of the picture.
    paintShown(painter, image.rect());
    return image;
}

QPicture GraphCanvas::drawing() const {
    QPicture recorded;
    recorded.setBoundingRect(rect());
    QPainter painter(&recorded);
    paintShown(painter, rect());
    // The recording is complete only once painting ends.
    painter.end();
    return recorded;
}

void GraphCanvas::clearCanvas() {
    m_graphShown = false;
    m_itemLabels.clear();
    m_hovering = false;
    update();
}

void GraphCanvas::resizeCanvas(QSize size) {
    resize(size);
    // The canvas stays white after a resize until showGraph is called.
    m_graphShown = false;
    update();
}

void GraphCanvas::showGraph() {
    m_graphShown = true;
    update();
}

void GraphCanvas::setItemLabels(std::vector<ItemLabel> labels, const QFont& font) {
    // Requests no repaint; the new labels appear with the next update, such as the one from
    // showGraph.
    m_itemLabels = std::move(labels);
    m_labelFont = font;
}

void GraphCanvas::paintItemLabels(QPainter& painter, const QRect& area) const {
    painter.setFont(m_labelFont);
    for (const ItemLabel& label : m_itemLabels) {
        if (!textMeets(label.rect, area))
            continue;
        painter.setPen(label.color);
        paintText(painter, label.rect, label.text);
    }
}

QPoint GraphCanvas::graphPos() const {
    // A canvas without a parent is a window, and its pos() would be a place on the screen rather
    // than an offset in a parent.
    return parentWidget() ? pos() : QPoint(0, 0);
}

void GraphCanvas::showTimeMark(const QRect& rect) {
    if (m_markRect == rect)
        return;
    // Repainting the old rectangle erases the mark there; the update below draws it at its new
    // place. The rest of the graph is left alone.
    if (m_markRect)
        update(*m_markRect);
    m_markRect = rect;
    update(rect);
}

void GraphCanvas::hideTimeMark() {
    if (!m_markRect)
        return;
    update(*m_markRect);
    m_markRect.reset();
}

bool GraphCanvas::textMeets(const QRect& rect, const QRect& area) {
    // Glyphs may reach a little past their measured box (overhangs, accents, smoothing).
    constexpr int overhang = 4;
    // A text starting at x = 102 still counts for an area ending at x = 99, because its box is
    // widened to start at 98.
    return rect.adjusted(-overhang, -overhang, overhang, overhang).intersects(area);
}

void GraphCanvas::paintText(QPainter& painter, const QRect& rect, const QString& text) {
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine,
                     text);
}

void GraphCanvas::paintShown(QPainter& painter, const QRect& area) const {
    painter.fillRect(area, Qt::white);
    if (m_graphShown)
        paintGraph(painter, area);
}

void GraphCanvas::paintEvent(QPaintEvent* event) {
    // The widget's painter is clipped to the event's region by the window system.
    QPainter painter(this);
    const QRect area = event->rect();
    paintShown(painter, area);
    // Drawn after the graph, so the mark lies on top and can move without changing what paintGraph
    // draws.
    if (m_markRect && m_markRect->intersects(area)) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 0, 255));
        painter.drawEllipse(*m_markRect);
    }
}

int GraphCanvas::labelAt(QPoint point) const {
    for (std::size_t i = 0; i < m_itemLabels.size(); ++i) {
        const QRect& r = m_itemLabels[i].rect;
        // The left and top edges do not count: a label at x = 10 with width 20 is hit from 11 to
        // 29. Where labels overlap, the first one wins.
        if (point.x() > r.x() && point.x() < r.x() + r.width() && point.y() > r.y() &&
            point.y() < r.y() + r.height())
            return int(i);
    }
    return -1;
}

void GraphCanvas::mouseMoveEvent(QMouseEvent* event) {
    // Hovering is followed only when both callbacks are set, so a pop-up that is opened can also
    // be closed.
    if (m_onLabelEnter && m_onLabelLeave) {
        const int index = labelAt(event->position().toPoint());
        if (m_hovering) {
            // Moving from one label straight onto another keeps the first pop-up.
            m_hovering = index >= 0;
            if (!m_hovering)
                m_onLabelLeave(this, -1, QPoint(0, 0));
        } else if (index >= 0) {
            m_hovering = true;
            // The position is the label's top left corner in the parent's coordinates, which suits
            // a pop-up that is a sibling of the canvas.
            m_onLabelEnter(this, index,
                           graphPos() + m_itemLabels[std::size_t(index)].rect.topLeft());
        }
    }
    if (m_onMouseMove)
        m_onMouseMove(event);
    QWidget::mouseMoveEvent(event);
}

void GraphCanvas::mousePressEvent(QMouseEvent* event) {
    if (m_onMouseDown)
        m_onMouseDown(event);
    QWidget::mousePressEvent(event);
}

void GraphCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (m_onMouseUp)
        m_onMouseUp(event);
    QWidget::mouseReleaseEvent(event);
}

void GraphCanvas::contextMenuEvent(QContextMenuEvent* event) {
    if (!m_popupMenu) {
        // Without a menu the base class ignores the event, so the parent can handle it.
        QWidget::contextMenuEvent(event);
        return;
    }
    m_popupMenu->popup(event->globalPos());
    event->accept();
}

void GraphCanvas::leaveEvent(QEvent* event) {
    // Coming back onto a label later must show its pop-up again.
    m_hovering = false;
    // Called on each leave, even when no label was hovered, so the callback must cope with having
    // nothing to close.
    if (m_onLabelLeave)
        m_onLabelLeave(this, -1, QPoint(0, 0));
    QWidget::leaveEvent(event);
}
