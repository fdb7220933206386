// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock_texts.h"

#include "interface_language.h"

namespace clock_texts {

namespace {

QString digits(const ScheduleTime& time, bool showSeconds) {
    return time.formatTime(QLatin1Char(':'), true, !showSeconds);
}

// Expects an hour already folded to 0-23. 13 becomes 1 and 12 stays 12; 0 becomes 12 only when the
// mark follows.
ScheduleTime twelveHourForm(const ScheduleTime& clock, TwelveHourStyle style) {
    int hour = clock.hour() > 12 ? clock.hour() - 12 : clock.hour();
    if (hour == 0 && style == TwelveHourStyle::MarkAfter)
        hour = 12;
    return ScheduleTime(quint8(hour), clock.minute(), clock.second());
}

} // namespace

TwelveHourStyle twelveHourStyle(int language) {
    return language == kLanguageJapanese ? TwelveHourStyle::MarkFirst : TwelveHourStyle::MarkAfter;
}

ClockFace clockFace(const ScheduleTime& time, bool use24H, bool showSeconds,
                    TwelveHourStyle style) {
    const ScheduleTime clock = time.clockForm();
    ClockFace face;
    if (use24H) {
        face.text = digits(clock, showSeconds);
        return face;
    }
    face.showAmPm = true;
    face.amPmAfter = style == TwelveHourStyle::MarkAfter;
    // Tests the 24-hour value, because the 12-hour form no longer tells 00:30 from 12:30 in the
    // MarkAfter style.
    face.amPm = clock.hour() > 11 ? QStringLiteral("PM") : QStringLiteral("AM");
    face.text = digits(twelveHourForm(clock, style), showSeconds);
    // Drops one zero at most, "04:45" to "4:45". The hour itself cannot be 0 here, as
    // twelveHourForm has made it 12.
    if (face.amPmAfter && face.text.startsWith(QLatin1Char('0')))
        face.text.remove(0, 1);
    return face;
}

QString itemTimeText(const ScheduleTime& time, bool use24H, bool showSeconds,
                     TwelveHourStyle style) {
    const ClockFace face = clockFace(time, use24H, showSeconds, style);
    if (!face.showAmPm)
        return face.text;
    return face.amPmAfter ? face.text + QLatin1Char(' ') + face.amPm
                          : face.amPm + QLatin1Char(' ') + face.text;
}

// An end of 25:00 folds to 01:00, so at 23:30 the result is 01:30. An end one minute in the past
// gives 23:59, not a negative time.
ScheduleTime remainingTime(const ScheduleTime& itemEnd, const ScheduleTime& now) {
    // Subtraction runs on a 24-hour clock, borrowing a day when the end is earlier.
    return itemEnd.clockForm() - now.clockForm();
}

} // namespace clock_texts
