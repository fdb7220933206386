// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock_texts.h"

namespace clock_texts {

namespace {

QString digits(const ScheduleTime& time, bool showSeconds) {
    return time.formatTime(QLatin1Char(':'), true, !showSeconds);
}

ScheduleTime twelveHourForm(const ScheduleTime& clock) {
    const int hour = clock.hour() > 12 ? clock.hour() - 12 : clock.hour();
    return ScheduleTime(quint8(hour), clock.minute(), clock.second());
}

} // namespace

ClockFace clockFace(const ScheduleTime& time, bool use24H, bool showSeconds) {
    const ScheduleTime clock = time.clockForm();
    ClockFace face;
    if (use24H) {
        face.text = digits(clock, showSeconds);
        return face;
    }
    face.showAmPm = true;
    face.amPm = clock.hour() > 11 ? QStringLiteral("PM") : QStringLiteral("AM");
    face.text = digits(twelveHourForm(clock), showSeconds);
    return face;
}

QString itemTimeText(const ScheduleTime& time, bool use24H, bool showSeconds) {
    const ClockFace face = clockFace(time, use24H, showSeconds);
    return face.showAmPm ? face.amPm + QLatin1Char(' ') + face.text : face.text;
}

ScheduleTime remainingTime(const ScheduleTime& itemEnd, const ScheduleTime& now) {
    // Subtraction runs on a 24-hour clock, borrowing a day when the end is earlier.
    return itemEnd.clockForm() - now.clockForm();
}

} // namespace clock_texts
