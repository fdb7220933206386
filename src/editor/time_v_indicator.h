#pragma once

#include "j_sch_time.h"

#include <QWidget>

// Where the running-row dot stands: as far down the row as the frame has run.
namespace marker_geometry {

// The row's height over the frame's minutes; `previous` when the frame lasts no time.
double pixelsPerMinute(const JSchTime& start, const JSchTime& end, int rowHeight, double previous);
// Minutes from the start to now; 0 when now is outside the frame. `end` may pass 24:00.
double elapsedMinutes(const JSchTime& start, const JSchTime& end, const JSchTime& now);
// Top of a dot `size` pixels high centred on the elapsed point of the row.
int markerTop(int rowTop, double elapsedMinutes, double pixelsPerMinute, int size);

} // namespace marker_geometry

// The dot beside the list row of the running frame, moving down the row as time passes.
class JTTimeVIndicator : public QWidget {
    Q_OBJECT
public:
    explicit JTTimeVIndicator(QWidget* parent = nullptr);

    void setIndicatorSize(int size);
    void setShape(int shape);
    void setColor(quint32 color);
    // The row is scrolled out of view: the dot stays hidden.
    void setRowHidden(bool hidden) { m_hidden = hidden; }
    bool isRowHidden() const { return m_hidden; }
    // The running frame's row; rescales and repositions.
    void setRow(int rowTop, int left, int rowHeight, const JSchTime& start, const JSchTime& end);
    void setNow(const JSchTime& now);

    double pixelsPerMinute() const { return m_pixelsPerMinute; }
    int rowTop() const { return m_rowTop; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void reposition();

    bool m_hidden = false;
    int m_shape = 0;
    quint32 m_color = 0xFF00FF;
    JSchTime m_start;
    JSchTime m_end{24, 0, 0};
    JSchTime m_now;
    int m_rowTop = 0;
    int m_left = 0;
    int m_rowHeight = 0;
    double m_pixelsPerMinute = 0.0;
};
