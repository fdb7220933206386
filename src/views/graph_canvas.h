// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QMenu>
#include <QPicture>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

// The common ground of the pie and the timeline: a white area of the widget's size that the
// graph paints straight into the window (no picture of its own is kept; the window's backing
// store already holds one), the item names painted on it (kept as rectangles for the hover
// test), the hover events, and the current-time dot painted over the graph, whose move
// repaints only its own square.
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
        QRect rect; // where the text is painted, widget coordinates
        QColor color;
    };

    explicit GraphCanvas(QWidget* parent = nullptr);

    // The graph as the window shows it, without the time dot, painted by the same code
    // into a new picture (for printing).
    QImage picture() const;
    // The same drawing as vectors, to be scaled to any resolution (printing).
    QPicture drawing() const;
    // Blanks the graph to white and forgets the item labels.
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

    // The dot's square in widget coordinates, when shown.
    std::optional<QRect> timeMarkRect() const { return m_markRect; }

    QSize sizeHint() const override { return size(); }

protected:
    // Resizes the widget; it is white until the next showGraph.
    void resizeCanvas(QSize size);
    // Shows what the last layout placed (from now on painted by paintGraph).
    void showGraph();
    // Paints the graph on white; `area` is what needs painting, so work outside it may be
    // skipped.
    virtual void paintGraph(QPainter& painter, const QRect& area) const = 0;
    // The names as placed by a layout, painted with font.
    void setItemLabels(std::vector<ItemLabel> labels, const QFont& font);
    // Paints the item labels that meet area.
    void paintItemLabels(QPainter& painter, const QRect& area) const;
    // Position in the parent (the origin for a graph without a parent).
    QPoint graphPos() const;
    void showTimeMark(const QRect& rect);
    void hideTimeMark();

    // Paints text at its rectangle's top-left, transparent background.
    static void paintText(QPainter& painter, const QRect& rect, const QString& text);
    // Whether text painted at rect may show inside area.
    static bool textMeets(const QRect& rect, const QRect& area);

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int labelAt(QPoint point) const;
    void paintShown(QPainter& painter, const QRect& area) const;

    bool m_graphShown = false;
    std::vector<ItemLabel> m_itemLabels;
    QFont m_labelFont;
    bool m_hovering = false;
    LabelEvent m_onLabelEnter;
    LabelEvent m_onLabelLeave;
    MouseMoveHandler m_onMouseMove;
    MouseHandler m_onMouseDown;
    MouseHandler m_onMouseUp;
    QPointer<QMenu> m_popupMenu;
    std::optional<QRect> m_markRect;
};
