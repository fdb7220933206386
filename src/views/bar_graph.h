#pragma once

#include "count_bar_layout.h"
#include "time_totals.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QWidget>

#include <vector>

// Labelled horizontal bars painted into a picture of the graph's size: the name on the left
// (cut at half the width), a bar proportional to the value, and the value text after it.
class BarGraph : public QWidget {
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
    };

    explicit BarGraph(QWidget* parent = nullptr);

    // Resize the graph and its picture; no repaint.
    void setWidth(int width);
    void setHeight(int height);

    // Moves the graph onto `parent` (when it is another) and paints the first `count` rows
    // from scratch; nothing is painted for no rows.
    void showValues(int count, const QList<CountRow>& rows, QWidget* parent);
    // A white picture without names or values.
    void clearBars();

    const QImage& canvas() const { return m_canvas; }
    const count_bar_layout::Layout& barLayout() const { return m_layout; }
    const std::vector<PaintedRow>& paintedRows() const { return m_rows; }
    int rowHeight() const { return m_layout.rowHeight; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintRows(const QList<CountRow>& rows, int count);

    QImage m_canvas;
    count_bar_layout::Layout m_layout;
    std::vector<PaintedRow> m_rows;
};
