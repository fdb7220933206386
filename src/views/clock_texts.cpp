#include "clock_texts.h"

namespace clock_texts {

namespace {

QString digits(const JSchTime& time, bool showSeconds) {
    return time.formatTime(QLatin1Char(':'), true, !showSeconds);
}

JSchTime twelveHourForm(const JSchTime& clock) {
    const int hour = clock.hour() > 12 ? clock.hour() - 12 : clock.hour();
    return JSchTime(quint8(hour), clock.minute(), clock.second());
}

} // namespace

ClockFace clockFace(const JSchTime& time, bool use24H, bool showSeconds) {
    const JSchTime clock = time.clockForm();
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

QString itemTimeText(const JSchTime& time, bool use24H, bool showSeconds) {
    const ClockFace face = clockFace(time, use24H, showSeconds);
    return face.showAmPm ? face.amPm + QLatin1Char(' ') + face.text : face.text;
}

JSchTime remainingTime(const JSchTime& itemEnd, const JSchTime& now) {
    // Subtraction runs on a 24-hour clock, borrowing a day when the end is earlier.
    return itemEnd.clockForm() - now.clockForm();
}

} // namespace clock_texts
