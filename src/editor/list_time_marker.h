// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_time.h"

#include <QWidget>

#include <optional>

// Where the running-row dot stands: as far down the row as the frame has run.
namespace marker_geometry {

// The row's height over the frame's minutes; `previous` when the frame lasts no time.
double pixelsPerMinute(const ScheduleTime& start, const ScheduleTime& end, int rowHeight,
                       double previous);
// Minutes from the start to now; 0 when now is outside the frame. `end` may pass 24:00.
double elapsedMinutes(const ScheduleTime& start, const ScheduleTime& end, const ScheduleTime& now);
// Top of a dot `size` pixels high centred on the elapsed point of the row.
int markerTop(int rowTop, double elapsedMinutes, double pixelsPerMinute, int size);
// Whole seconds from `now` to the first later second at which that top changes, at most
// `limit`; none when the dot stays put that long.
std::optional<int> secondsToNextMove(int rowTop, const ScheduleTime& start, const ScheduleTime& end,
                                     const ScheduleTime& now, double pixelsPerMinute, int size,
                                     int limit);

} // namespace marker_geometry

// The dot beside the list row of the running frame, moving down the row as time passes.
class ListTimeMarker : public QWidget {
    Q_OBJECT
public:
    explicit ListTimeMarker(QWidget* parent = nullptr);

    void setIndicatorSize(int size);
    void setShape(int shape);
    void setColor(quint32 color);
    // The row is scrolled out of view: the dot stays hidden.
    void setRowHidden(bool hidden) { m_hidden = hidden; }
    bool isRowHidden() const { return m_hidden; }
    // The running frame's row; rescales and repositions.
    void setRow(int rowTop, int left, int rowHeight, const ScheduleTime& start,
                const ScheduleTime& end);
    void setNow(const ScheduleTime& now);
    // Whole seconds until the dot moves by a pixel from where the last setNow put it, at
    // most `limit`; none when it stays put that long.
    std::optional<int> secondsToNextMove(int limit) const;

    double pixelsPerMinute() const { return m_pixelsPerMinute; }
    int rowTop() const { return m_rowTop; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void reposition();

    bool m_hidden = false;
    int m_shape = 0;
    quint32 m_color = 0xFF00FF;
    ScheduleTime m_start;
    ScheduleTime m_end{24, 0, 0};
    ScheduleTime m_now;
    int m_rowTop = 0;
    int m_left = 0;
    int m_rowHeight = 0;
    double m_pixelsPerMinute = 0.0;
};
