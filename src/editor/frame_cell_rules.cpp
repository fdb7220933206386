#include "frame_cell_rules.h"

namespace frame_cells {

namespace {
constexpr qsizetype kMaxTimeText = 31;
const JSchTime kWholeDay(24, 0, 0);
} // namespace

QString hhmm(const JSchTime& time) {
    return time.formatTime(QLatin1Char(':'), true, true);
}

QString cellText(const JScheduleFrame& frame, int col) {
    switch (col) {
    case StartTime:
        return hhmm(frame.start());
    case Item:
        return frame.name();
    case EndTime:
        return hhmm(frame.end().clockForm());
    case Time:
        return hhmm(frame.duration());
    case Memo:
        return frame.memo();
    default:
        return {};
    }
}

std::optional<JSchTime> parseCellTime(QStringView text, int col) {
    JSchTime value;
    if (!value.parseTime(text.left(kMaxTimeText), QLatin1Char(':'), col != Time, true))
        return std::nullopt;
    return value;
}

void setFrameTime(JScheduleFrame& frame, int col, const JSchTime& value) {
    switch (col) {
    case StartTime:
        frame.setStart(value.clockForm());
        break;
    case EndTime:
        frame.setDuration(value.clockForm() - frame.start());
        break;
    case Time:
        frame.setDuration(value > kWholeDay ? kWholeDay : value);
        break;
    default:
        break;
    }
}

} // namespace frame_cells
