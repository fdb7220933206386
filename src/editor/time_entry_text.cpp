// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_entry_text.h"

namespace time_entry_text {

namespace {

// Reads the hour box's text as an hour with perhaps a minute, and tells when one more digit
// belongs to the minutes. Both accept only the digits 0 to 9, and neither checks a clock range:
// "99" splits into hour 99, left for the caller to clamp.
bool allDigits(QStringView text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The value of a text of digits only.
int number(QStringView digits) {
    // Gets at most two digits, since the callers test the length first, so the sum cannot
    // overflow.
    int value = 0;
    for (QChar c : digits)
        value = value * 10 + (c.unicode() - '0');
    return value;
}

} // namespace

std::optional<HourMinute> splitHourText(QStringView text) {
    for (QChar separator : {QLatin1Char(':'), QLatin1Char('.')}) {
        const qsizetype at = text.indexOf(separator);
        if (at < 0)
            continue;
        const QStringView hour = text.left(at);
        const QStringView minute = text.mid(at + 1);
        if (hour.size() > 2 || minute.size() > 2 || !allDigits(hour) ||
            (!minute.isEmpty() && !allDigits(minute)))
            return std::nullopt;
        return HourMinute{number(hour), minute.isEmpty() ? -1 : number(minute)};
    }
    if (!allDigits(text) || text.size() > 4)
        return std::nullopt;
    if (text.size() <= 2)
        return HourMinute{number(text), -1};
    // The last two digits are the minutes: "630" is 6:30, "0630" 06:30.
    return HourMinute{number(text.left(text.size() - 2)), number(text.right(2))};
}

bool digitStartsMinutes(QStringView wouldBe, int hourLimit) {
    // With a limit of 24, "25" starts the minutes while "24" is still an hour.
    return allDigits(wouldBe) && (wouldBe.size() > 2 || number(wouldBe) > hourLimit);
}

} // namespace time_entry_text
