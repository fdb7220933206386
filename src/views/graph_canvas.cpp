#include "graph_canvas.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

GraphCanvas::GraphCanvas(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphCanvas::clearCanvas() {
    m_canvas.fill(Qt::white);
    m_itemLabels.clear();
    m_hovering = false;
    update();
}

void GraphCanvas::resizeCanvas(QSize size) {
    resize(size);
    m_canvas = QImage(size, QImage::Format_RGB32);
    m_canvas.fill(Qt::white);
    update();
}

QPoint GraphCanvas::graphPos() const {
    return parentWidget() ? pos() : QPoint(0, 0);
}

void GraphCanvas::showTimeMark(const QRect& rect) {
    if (m_markRect == rect)
        return;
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

void GraphCanvas::paintText(QPainter& painter, const QRect& rect, const QString& text) {
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine,
                     text);
}

void GraphCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area, m_canvas, area);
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
        if (point.x() > r.x() && point.x() < r.x() + r.width() && point.y() > r.y() &&
            point.y() < r.y() + r.height())
            return int(i);
    }
    return -1;
}

void GraphCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (m_onLabelEnter && m_onLabelLeave) {
        const int index = labelAt(event->position().toPoint());
        if (m_hovering) {
            // Moving from one label straight onto another keeps the first pop-up.
            m_hovering = index >= 0;
            if (!m_hovering)
                m_onLabelLeave(this, -1, QPoint(0, 0));
        } else if (index >= 0) {
            m_hovering = true;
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
        QWidget::contextMenuEvent(event);
        return;
    }
    m_popupMenu->popup(event->globalPos());
    event->accept();
}

void GraphCanvas::leaveEvent(QEvent* event) {
    // Coming back onto a label later must show its pop-up again.
    m_hovering = false;
    if (m_onLabelLeave)
        m_onLabelLeave(this, -1, QPoint(0, 0));
    QWidget::leaveEvent(event);
}
