// SPDX-License-Identifier: GPL-3.0-or-later
#include "day_schedule.h"

#include "day_plan.h"

#include <QRegularExpression>

namespace interchange {

QString frameLabel(const DaySchedule& day, qsizetype i) {
    // value() gives an empty string for an index past the end, so a day without origins needs no
    // special case and its frames are numbered.
    const QString origin = day.origins.value(i);
    return origin.isEmpty() ? QStringLiteral("frame %1").arg(i + 1) : origin;
}

DaySchedule dayFromPlan(const DayPlan& plan, const QString& title) {
    // `origins` is left empty, so messages about this day name its frames by number.
    DaySchedule day;
    day.title = title;
    const int n = plan.count();
    for (int i = 0; i < n; ++i) {
        const ScheduleFrame& frame = *plan.item(i);
        day.frames.append(
            {frame.start(), frame.duration(), frame.name(), frame.color(), frame.memo()});
    }
    return day;
}

bool dayToPlan(const DaySchedule& day, DayPlan& plan, QString& error) {
    // The checks go from the title and the number of frames to the single frames, and the first
    // failure decides the message. Lengths are counted in QString's UTF-16 units, so an emoji
    // outside the basic plane takes two.
    if (day.title.size() > maxTitleLength) {
        error = QStringLiteral("the title has %1 characters; at most %2 are allowed")
                    .arg(day.title.size())
                    .arg(maxTitleLength);
        return false;
    }
    if (day.frames.isEmpty()) {
        error = QStringLiteral("there are no frames; a schedule holds at least one");
        return false;
    }
    if (day.frames.size() > maxFrameCount) {
        error = QStringLiteral("there are %1 frames; a schedule holds at most %2")
                    .arg(day.frames.size())
                    .arg(maxFrameCount);
        return false;
    }
    for (qsizetype i = 0; i < day.frames.size(); ++i) {
        const DayFrame& frame = day.frames[i];
        const QString where = frameLabel(day, i) + QStringLiteral(": ");
        // Only a truly empty name is refused here; one made of blanks passes, though fitDay treats
        // it as missing.
        if (frame.item.isEmpty()) {
            error = where + QStringLiteral("the item name is empty");
            return false;
        }
        if (frame.item.size() > ScheduleFrame::kMaxNameLength) {
            error =
                where + QStringLiteral("the item name has %1 characters; at most %2 are allowed")
                            .arg(frame.item.size())
                            .arg(ScheduleFrame::kMaxNameLength);
            return false;
        }
        if (!checkDuration(frame.duration, where, error))
            return false;
        if (frame.memo.size() > ScheduleFrame::kMaxMemoLength) {
            error = where + QStringLiteral("the memo has %1 characters; at most %2 are allowed")
                                .arg(frame.memo.size())
                                .arg(ScheduleFrame::kMaxMemoLength);
            return false;
        }
    }
    // The new plan is built apart and assigned in one step after all checks have passed, so a
    // refused day leaves the caller's `plan` as it was.
    DayPlan result;
    for (const DayFrame& frame : day.frames) {
        ScheduleFrame slot;
        slot.setStart(frame.start);
        slot.setDuration(frame.duration);
        slot.setName(frame.item);
        slot.setColor(frame.color);
        slot.setMemo(frame.memo);
        result.append(slot);
    }
    plan.assign(result);
    return true;
}

QString timeText(const ScheduleTime& time) {
    return time.formatTime(QLatin1Char(':'), true, false);
}

std::optional<ScheduleTime> parseTimeText(QStringView text) {
    // Hours may have one to three digits and seconds may be left out: "7:05" gives 7, 5 and 0.
    // Minutes and seconds stop at 59, so "7:60" does not match.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,3}):([0-5]\\d)(?::([0-5]\\d))?$"));
    const QRegularExpressionMatch m = pattern.match(text.trimmed().toString());
    if (!m.hasMatch())
        return std::nullopt;
    const int hour = m.capturedView(1).toInt();
    // The hour is stored in eight bits; without this test 300 would wrap to 44. Hours from 24 to
    // 255 pass, since the text may be a duration such as "24:00:00", and the limits are left to
    // the two checks below.
    if (hour > 255)
        return std::nullopt;
    const int second = m.capturedView(3).isEmpty() ? 0 : m.capturedView(3).toInt();
    return ScheduleTime(quint8(hour), quint8(m.capturedView(2).toInt()), quint8(second));
}

bool checkStartOfDay(const ScheduleTime& start, const QString& where, QString& error) {
    // 24:00:00 is refused as a start although checkDuration accepts it as a length.
    if (start.hour() < 24)
        return true;
    error = where + QStringLiteral("the start %1 is not a time of day (00:00:00 to 23:59:59)")
                        .arg(timeText(start));
    return false;
}

bool checkDuration(const ScheduleTime& duration, const QString& where, QString& error) {
    // Exactly 86400 seconds, a whole day, still passes, and 24:00:01 does not. A duration of zero
    // is accepted too.
    if (duration.totalSeconds() <= 24 * 3600)
        return true;
    error =
        where +
        QStringLiteral("the duration %1 is over a day (at most 24:00:00)").arg(timeText(duration));
    return false;
}

QString colorText(quint32 color) {
    // The stored number has red in its lowest byte, while the text puts red first, so the outer
    // bytes change places: 0x00336699 becomes #996633.
    const quint32 rgb = ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
    // A top byte that is not zero is written in front as two more digits, so that nothing is lost:
    // 0x01336699 becomes #01996633.
    const quint32 top = color >> 24;
    if (top != 0)
        return QStringLiteral("#%1%2")
            .arg(top, 2, 16, QLatin1Char('0'))
            .arg(rgb, 6, 16, QLatin1Char('0'))
            .toUpper();
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

std::optional<quint32> parseColorText(QStringView text) {
    // Six or eight digits after the "#" are accepted, nothing between; short forms such as #FFF
    // are refused.
    static const QRegularExpression pattern(QStringLiteral("^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
    const QStringView trimmed = text.trimmed();
    if (!pattern.match(trimmed.toString()).hasMatch())
        return std::nullopt;
    // The pattern has left at most eight hexadecimal digits, which fit 32 bits, so the conversion
    // needs no check of its own.
    const quint32 value = trimmed.mid(1).toUInt(nullptr, 16);
    const quint32 r = (value >> 16) & 0xFF;
    const quint32 g = (value >> 8) & 0xFF;
    const quint32 b = value & 0xFF;
    // This undoes colorText: #996633 gives 0x00336699 again. The top byte keeps its place and is
    // zero for six digits.
    return (value & 0xFF000000) | (b << 16) | (g << 8) | r;
}

} // namespace interchange
