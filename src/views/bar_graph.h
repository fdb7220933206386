// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "count_bar_layout.h"
#include "graph_accessible.h"
#include "time_totals.h"

#include <QImage>
#include <QList>
#include <QPicture>
#include <QRect>
#include <QWidget>

#include <vector>

// Labelled horizontal bars on white, painted straight into the window: the name on the left
// (cut at half the width), a bar proportional to the value, and the value text after it.
class BarGraph : public QWidget, public AccessibleGraphParts {
    Q_OBJECT
public:
    // What one row shows, in the graph's coordinates (for hit tests and checks).
    struct PaintedRow {
        QRect bar; // the bar with its outline
        QRect nameClip;
        QPoint valueTopLeft;
        quint32 color = 0;
        QString name;
        QString valueText;
        ScheduleTime total;
    };

    explicit BarGraph(QWidget* parent = nullptr);

    // Resize the graph; it is white until the next showValues, no repaint.
    void setWidth(int width);
    void setHeight(int height);

    // Moves the graph onto `parent` (when it is another) and paints the first `count` rows
    // from scratch; nothing is painted for no rows.
    void showValues(int count, const QList<CountRow>& rows, QWidget* parent);
    // A white graph without names or values.
    void clearBars();

    // The graph as the window shows it, painted by the same code into a new picture.
    QImage picture() const;
    // The same drawing as vectors, to be scaled to any resolution (printing).
    QPicture drawing() const;
    const count_bar_layout::Layout& barLayout() const { return m_layout; }
    const std::vector<PaintedRow>& paintedRows() const { return m_rows; }
    int rowHeight() const { return m_layout.rowHeight; }
    // Each shown row, top to bottom.
    std::vector<Part> accessibleParts() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void layOutRows(const QList<CountRow>& rows, int count);
    void paintBars(QPainter& painter) const;

    bool m_barsShown = false;
    QFont m_font;
    int m_textHeight = 0;
    count_bar_layout::Layout m_layout;
    std::vector<PaintedRow> m_rows;
};
