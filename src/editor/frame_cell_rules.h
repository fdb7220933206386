// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_frame.h"
#include "schedule_time.h"

#include <QString>
#include <QStringView>

#include <optional>

// What the six list columns show of a frame, and how a time typed or pasted into a time
// column changes the frame.
namespace frame_cells {

enum Column : int { Color = 0, StartTime = 1, Item = 2, EndTime = 3, Time = 4, Memo = 5 };
constexpr int kColumnCount = 6;

inline bool isTimeColumn(int col) {
    return col == StartTime || col == EndTime || col == Time;
}
inline bool isTextColumn(int col) {
    return col == Item || col == Memo;
}

// HH:MM, hours as given (24:00 stays 24:00).
QString hhmm(const ScheduleTime& time);
// The text of one cell; the colour cell has none.
QString cellText(const ScheduleFrame& frame, int col);
// What a screen reader says for the colour cell: "Colour: red 192, green 220, blue 192".
QString spokenColor(quint32 color);

// Reads a time cell's text (at most its first 31 characters) as hours and minutes; hours are
// reduced modulo 24 except for the Time column.
std::optional<ScheduleTime> parseCellTime(QStringView text, int col);

// Start Time: the start becomes the time of day; End Time: the duration runs from the start
// to that time of day (an end before the start passes midnight); Time: the duration, at most
// 24:00:00.
void setFrameTime(ScheduleFrame& frame, int col, const ScheduleTime& value);

} // namespace frame_cells
