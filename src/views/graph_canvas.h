#pragma once

#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

// The common ground of the pie and the timeline: a white picture of the widget's size that
// the graph paints once per draw, the item names painted on it (kept as rectangles for the
// hover test), the hover events, and the current-time dot drawn over the picture so that the
// clock tick never repaints the graph itself.
class GraphCanvas : public QWidget {
    Q_OBJECT
public:
    // index is the item label's number, point its top-left in the parent's coordinates;
    // leaving passes -1 and (0, 0).
    using LabelEvent = std::function<void(QWidget* sender, int index, QPoint point)>;
    using MouseMoveHandler = std::function<void(QMouseEvent* event)>;
    using MouseHandler = MouseMoveHandler;

    struct ItemLabel {
        QString text;
        QRect rect; // where the text is painted, image coordinates
    };

    explicit GraphCanvas(QWidget* parent = nullptr);

    const QImage& canvas() const { return m_canvas; }
    // Fills the picture white and forgets the item labels.
    void clearCanvas();

    const std::vector<ItemLabel>& itemLabels() const { return m_itemLabels; }
    bool isHovering() const { return m_hovering; }

    void setOnLabelEnter(LabelEvent handler) { m_onLabelEnter = std::move(handler); }
    void setOnLabelLeave(LabelEvent handler) { m_onLabelLeave = std::move(handler); }
    void setOnMouseMoveForward(MouseMoveHandler handler) { m_onMouseMove = std::move(handler); }
    const MouseMoveHandler& onMouseMoveForward() const { return m_onMouseMove; }
    // The owner's button handlers (skin mode drags the window with them).
    void setOnMouseDown(MouseHandler handler) { m_onMouseDown = std::move(handler); }
    void setOnMouseUp(MouseHandler handler) { m_onMouseUp = std::move(handler); }
    // Opened by a right click; not owned, null for none.
    void setPopupMenu(QMenu* menu) { m_popupMenu = menu; }
    QMenu* popupMenu() const { return m_popupMenu; }

    // The dot's square in image coordinates, when shown.
    std::optional<QRect> timeMarkRect() const { return m_markRect; }

    QSize sizeHint() const override { return m_canvas.size(); }

protected:
    QImage& image() { return m_canvas; }
    // Resizes the widget and its picture; the picture is white afterwards.
    void resizeCanvas(QSize size);
    void setItemLabels(std::vector<ItemLabel> labels) { m_itemLabels = std::move(labels); }
    // Position in the parent (the origin for a graph without a parent).
    QPoint graphPos() const;
    void showTimeMark(const QRect& rect);
    void hideTimeMark();

    // Paints text at its rectangle's top-left, transparent background.
    static void paintText(QPainter& painter, const QRect& rect, const QString& text);

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int labelAt(QPoint point) const;

    QImage m_canvas;
    std::vector<ItemLabel> m_itemLabels;
    bool m_hovering = false;
    LabelEvent m_onLabelEnter;
    LabelEvent m_onLabelLeave;
    MouseMoveHandler m_onMouseMove;
    MouseHandler m_onMouseDown;
    MouseHandler m_onMouseUp;
    QPointer<QMenu> m_popupMenu;
    std::optional<QRect> m_markRect;
};
