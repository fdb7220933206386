/*
 * Places and paints a dot that moves down a list row as its frame runs. setRow turns the frame's
 * length and the row's height into a scale, setNow supplies the clock, and both end in reposition,
 * which combines scale and elapsed minutes into the widget's top edge. The geometry functions keep
 * no state of their own.
 */
#include "time_v_indicator.h"

#include "color_value.h"

#include <QPainter>

namespace marker_geometry {

namespace {
const JSchTime kMidnight(24, 0, 0);

double minutesOf(const JSchTime& t) {
    return 60.0 * t.hour() + t.minute() + t.second() / 60.0;
}
} // namespace

double pixelsPerMinute(const JSchTime& start, const JSchTime& end, int rowHeight, double previous) {
    const double minutes = minutesOf(end - start);
    // A 60-minute frame in a 30-pixel row gives 0.5; a frame of no length would divide by zero, so
    // the old scale stays.
    return minutes == 0.0 ? previous : rowHeight / minutes;
}

double elapsedMinutes(const JSchTime& start, const JSchTime& end, const JSchTime& now) {
    // An end of 25:00 becomes 1:00, which is then below a start of 23:00 and marks a frame passing
    // midnight. Exactly 24:00 is left as it is.
    const JSchTime endOfDay = end > kMidnight ? end - kMidnight : end;
    if (start <= endOfDay) {
        if (start <= now && now <= endOfDay)
            return minutesOf(now - start);
        return 0.0;
    }
    // The frame passes midnight.
    if (start <= now && now <= kMidnight)
        return minutesOf(now - start);
    // After midnight the part before it is added: from 23:00, a now of 0:30 gives 60 + 30 = 90
    // minutes.
    if (now <= endOfDay)
        return minutesOf((kMidnight - start) + now);
    return 0.0;
}

int markerTop(int rowTop, double elapsedMinutes, double pixelsPerMinute, int size) {
    // Row top 100, 30 minutes at 0.5 and size 9 give 100 + 15 - 4 = 111.
    return int(rowTop + elapsedMinutes * pixelsPerMinute - size / 2);
}

} // namespace marker_geometry

JTTimeVIndicator::JTTimeVIndicator(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("JTTimeVIndicator"));
    setAttribute(Qt::WA_TranslucentBackground);
    // Clicks on the dot go through to the widget beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(1000, 1000);
}

void JTTimeVIndicator::setIndicatorSize(int size) {
    if (size == width() && size == height())
        return;
    resize(size, size);
    // The top depends on the height, so a new size needs a new position to stay centred.
    reposition();
}

void JTTimeVIndicator::setShape(int shape) {
    if (shape == m_shape)
        return;
    m_shape = shape;
    update();
}

void JTTimeVIndicator::setColor(quint32 color) {
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void JTTimeVIndicator::setRow(int rowTop, int left, int rowHeight, const JSchTime& start,
                              const JSchTime& end) {
    // Compared before the fields are overwritten below; a row that has merely scrolled keeps its
    // scale.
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

void JTTimeVIndicator::setNow(const JSchTime& now) {
    if (now == m_now)
        return;
    m_now = now;
    reposition();
}

// Moves only when the pixel position changes, so a tick within the same pixel costs nothing.
void JTTimeVIndicator::reposition() {
    // The flag from setRowHidden takes effect here. Nothing here shows the widget again; that is
    // left to the caller.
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

void JTTimeVIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(toQColor(m_color));
    painter.setBrush(toQColor(m_color));
    // The one-pixel outline reaches past the right and bottom of the shape, so it is shrunk to
    // stay inside the widget.
    const QRect shape = rect().adjusted(0, 0, -1, -1);
    if (m_shape == 0) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(shape);
    } else {
        painter.drawRect(shape);
    }
}
