// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_time_marker.h"

#include "color_value.h"

#include <QPainter>

namespace marker_geometry {

namespace {
// Works out how far down its row the dot stands and moves the widget there. The functions in
// marker_geometry hold no state; the widget keeps the row, the frame's times, the current time and
// the scale, and passes them in. setRow and setNow store new values and end in reposition.
// secondsToNextMove computes positions with the same markerTop, so its forecast agrees with what
// reposition will do.
const ScheduleTime kMidnight(24, 0, 0);

double minutesOf(const ScheduleTime& t) {
    return 60.0 * t.hour() + t.minute() + t.second() / 60.0;
}
} // namespace

double pixelsPerMinute(const ScheduleTime& start, const ScheduleTime& end, int rowHeight,
                       double previous) {
    const double minutes = minutesOf(end - start);
    // A row of 60 pixels for a frame of 120 minutes gives 0.5. A frame without length would divide
    // by zero, so it keeps the earlier scale.
    return minutes == 0.0 ? previous : rowHeight / minutes;
}

double elapsedMinutes(const ScheduleTime& start, const ScheduleTime& end, const ScheduleTime& now) {
    // An end of 25:00 becomes 01:00, while exactly 24:00 stays, so a frame that ends at midnight
    // still counts as lying within one day.
    const ScheduleTime endOfDay = end > kMidnight ? end - kMidnight : end;
    if (start <= endOfDay) {
        if (start <= now && now <= endOfDay)
            return minutesOf(now - start);
        return 0.0;
    }
    // The frame passes midnight.
    if (start <= now && now <= kMidnight)
        return minutesOf(now - start);
    if (now <= endOfDay)
        return minutesOf((kMidnight - start) + now);
    return 0.0;
}

int markerTop(int rowTop, double elapsedMinutes, double pixelsPerMinute, int size) {
    // Row top 40, 30 minutes at 0.5 pixels and size 10 give 40 + 15 - 5 = 50. size / 2 is an
    // integer division, and the sum is cut to a whole pixel.
    return int(rowTop + elapsedMinutes * pixelsPerMinute - size / 2);
}

std::optional<int> secondsToNextMove(int rowTop, const ScheduleTime& start, const ScheduleTime& end,
                                     const ScheduleTime& now, double pixelsPerMinute, int size,
                                     int limit) {
    constexpr int kDaySeconds = 24 * 60 * 60;
    const auto topAt = [&](const ScheduleTime& time) {
        return markerTop(rowTop, elapsedMinutes(start, end, time), pixelsPerMinute, size);
    };
    const int from = now.clockForm().totalSeconds();
    const int top = topAt(now.clockForm());
    // Tries one second after another, so the cost grows with the limit. The jump back to the row's
    // top once the frame is over counts as a move too.
    for (int ahead = 1; ahead <= limit; ++ahead) {
        // Wraps at midnight: one second after 23:59:59 is 00:00:00.
        const int second = (from + ahead) % kDaySeconds;
        const ScheduleTime later(quint8(second / 3600), quint8(second / 60 % 60),
                                 quint8(second % 60));
        if (topAt(later) != top)
            return ahead;
    }
    return std::nullopt;
}

} // namespace marker_geometry

ListTimeMarker::ListTimeMarker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("listTimeMarker"));
    setAttribute(Qt::WA_TranslucentBackground);
    // Clicks on the dot go through to the widget beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(1000, 1000);
}

void ListTimeMarker::setIndicatorSize(int size) {
    if (size == width() && size == height())
        return;
    resize(size, size);
    // The size enters the position, because the dot is centred on its point.
    reposition();
}

void ListTimeMarker::setShape(int shape) {
    if (shape == m_shape)
        return;
    m_shape = shape;
    update();
}

void ListTimeMarker::setColor(quint32 color) {
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void ListTimeMarker::setRow(int rowTop, int left, int rowHeight, const ScheduleTime& start,
                            const ScheduleTime& end) {
    // Compared before the members are overwritten below. A change of rowTop or left alone, as in
    // scrolling, keeps the scale.
    if (start != m_start || end != m_end || rowHeight != m_rowHeight)
        m_pixelsPerMinute =
            marker_geometry::pixelsPerMinute(start, end, rowHeight, m_pixelsPerMinute);
    m_rowTop = rowTop;
    m_left = left;
    m_rowHeight = rowHeight;
    m_start = start;
    m_end = end;
    reposition();
}

void ListTimeMarker::setNow(const ScheduleTime& now) {
    if (now == m_now)
        return;
    m_now = now;
    reposition();
}

std::optional<int> ListTimeMarker::secondsToNextMove(int limit) const {
    return marker_geometry::secondsToNextMove(m_rowTop, m_start, m_end, m_now, m_pixelsPerMinute,
                                              height(), limit);
}

// Moves only when the pixel position changes, so a tick within the same pixel costs nothing.
void ListTimeMarker::reposition() {
    // setRowHidden only stores the flag, so hiding happens here, at the next reposition. Nothing
    // in this class shows the widget again; that is left to its user.
    if (m_hidden) {
        hide();
        return;
    }
    const int top =
        marker_geometry::markerTop(m_rowTop, marker_geometry::elapsedMinutes(m_start, m_end, m_now),
                                   m_pixelsPerMinute, height());
    if (QPoint(m_left, top) != pos())
        move(m_left, top);
}

void ListTimeMarker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(toQColor(m_color));
    painter.setBrush(toQColor(m_color));
    // The one-pixel outline is drawn just past the right and bottom of the given shape; without
    // the -1 it would be clipped there.
    const QRect shape = rect().adjusted(0, 0, -1, -1);
    if (m_shape == 0) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(shape);
    } else {
        painter.drawRect(shape);
    }
}
