// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_cell_rules.h"

#include <QCoreApplication>

namespace frame_cells {

namespace {
// Converts between a frame's fields and the text of its list cells. A typed time goes through
// parseCellTime first, and the value it yields goes to setFrameTime with the same column number,
// since the column decides both how hours are read and which field changes. No state is kept
// between calls.
constexpr qsizetype kMaxTimeText = 31;
const ScheduleTime kWholeDay(24, 0, 0);
} // namespace

QString hhmm(const ScheduleTime& time) {
    return time.formatTime(QLatin1Char(':'), true, true);
}

QString cellText(const ScheduleFrame& frame, int col) {
    switch (col) {
    case StartTime:
        return hhmm(frame.start());
    case Item:
        return frame.name();
    case EndTime:
        // An end past midnight is shown as a time of day: 22:00 plus three hours reads 01:00.
        return hhmm(frame.end().clockForm());
    case Time:
        return hhmm(frame.duration());
    case Memo:
        return frame.memo();
    default:
        return {};
    }
}

QString spokenColor(quint32 color) {
    // The value is 0x00BBGGRR.
    return QCoreApplication::translate("ScheduleList", "Colour: red %1, green %2, blue %3")
        .arg(color & 0xFF)
        .arg((color >> 8) & 0xFF)
        .arg((color >> 16) & 0xFF);
}

std::optional<ScheduleTime> parseCellTime(QStringView text, int col) {
    ScheduleTime value;
    if (!value.parseTime(text.left(kMaxTimeText), QLatin1Char(':'), col != Time, true))
        return std::nullopt;
    return value;
}

void setFrameTime(ScheduleFrame& frame, int col, const ScheduleTime& value) {
    switch (col) {
    case StartTime:
        frame.setStart(value.clockForm());
        break;
    case EndTime:
        // From a start of 23:00, an end of 01:00 gives a duration of two hours.
        frame.setDuration(value.clockForm() - frame.start());
        break;
    case Time:
        // 30:00 typed as a duration is stored as 24:00.
        frame.setDuration(value > kWholeDay ? kWholeDay : value);
        break;
    default:
        break;
    }
}

} // namespace frame_cells
