// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule_time.h"

#include <QTime>
#include <array>

// Keeps a time as three bytes with minutes and seconds below 60, calculates with it and converts
// it to and from text. Numbers from outside, parsed ones included, go through set(), which carries
// any excess upwards. Addition and subtraction write the fields directly and rely on both operands
// being normalised already, so a single carry or borrow per field is enough. Formatting and
// parsing take their markers from the same function, which keeps the two in step.
void ScheduleTime::set(quint8 hour, quint8 minute, quint8 second) {
    // Byte arithmetic on purpose: the stored fields are bytes in the files as well.
    quint8 m = quint8(minute + second / 60);
    // With 1, 59, 75 the minutes become 60 and the seconds 15, then the hour 2 and the minute 0.
    m_second = quint8(second % 60);
    m_hour = quint8(hour + m / 60);
    m_minute = quint8(m % 60);
}

ScheduleTime ScheduleTime::fromTime(const QTime& time) {
    return ScheduleTime(quint8(time.hour()), quint8(time.minute()), quint8(time.second()));
}

// Works on a copy. 24:00:00 becomes 00:00:00, so the end of the day and its start compare equal in
// this form.
ScheduleTime ScheduleTime::clockForm() const {
    ScheduleTime t = *this;
    t.m_hour = quint8(t.m_hour % 24);
    return t;
}

ScheduleTime operator+(const ScheduleTime& a, const ScheduleTime& b) {
    ScheduleTime r;
    int second = a.m_second + b.m_second;
    int carry = second >= 60 ? 1 : 0;
    r.m_second = quint8(second - 60 * carry);
    int minute = a.m_minute + b.m_minute + carry;
    carry = minute >= 60 ? 1 : 0;
    r.m_minute = quint8(minute - 60 * carry);
    // The hour passes 24 freely and wraps only at 256: 23:30 plus 01:45 gives 25:15.
    r.m_hour = quint8(a.m_hour + b.m_hour + carry);
    return r;
}

ScheduleTime operator-(const ScheduleTime& a, const ScheduleTime& b) {
    ScheduleTime r;
    int borrow = a.m_second < b.m_second ? 1 : 0;
    r.m_second = quint8(a.m_second + 60 * borrow - b.m_second);
    int minuteBorrow = a.m_minute < b.m_minute + borrow ? 1 : 0;
    r.m_minute = quint8(a.m_minute + 60 * minuteBorrow - borrow - b.m_minute);
    // The minute borrow counts in the comparison, so 10:00 minus 10:30 takes a day and gives
    // 23:30. Equal times give zero, not 24 hours.
    if (a.m_hour < b.m_hour + minuteBorrow)
        r.m_hour = quint8(a.m_hour + 24 - minuteBorrow - b.m_hour);
    else
        r.m_hour = quint8(a.m_hour - minuteBorrow - b.m_hour);
    return r;
}

namespace {

struct Markers {
    QChar first;
    QChar second;
    QChar third; // null: the seconds run to the end of the text
};

Markers markersFor(QChar separator) {
    if (separator.isLower())
        return {u'h', u'm', u's'};
    if (separator.isUpper())
        return {u'H', u'M', u'S'};
    return {separator, separator, QChar()};
}

// Digits straight into the text: the clocks format a time every second.
void appendNumber(QString& text, int value, bool leadingZero) {
    if (value >= 100)
        text += QChar(u'0' + value / 100);
    // The test is on the whole value, so 105 keeps its middle zero.
    if (value >= 10 || leadingZero)
        text += QChar(u'0' + value / 10 % 10);
    text += QChar(u'0' + value % 10);
}

} // namespace

QString ScheduleTime::formatTime(QChar separator, bool leadingZeros, bool withoutSeconds) const {
    const Markers markers = markersFor(separator);
    QString text;
    text.reserve(12);
    appendNumber(text, m_hour, leadingZeros);
    text += markers.first;
    appendNumber(text, m_minute, leadingZeros);
    if (withoutSeconds) {
        // A letter closes its field, as in 09h05m; a plain separator stands only between fields,
        // as in 09:05.
        if (separator.isLetter())
            text += markers.second;
        return text;
    }
    text += markers.second;
    appendNumber(text, m_second, leadingZeros);
    if (!markers.third.isNull())
        text += markers.third;
    return text;
}

bool ScheduleTime::parseTime(QStringView text, QChar separator, bool clockForm,
                             bool withoutSeconds) {
    const Markers markers = markersFor(separator);
    // With a plain separator the third marker is null, so any character after the seconds is
    // refused.
    const std::array<QChar, 3> ends{markers.first, markers.second, markers.third};
    const int fieldCount = withoutSeconds ? 2 : 3;
    std::array<int, 3> values{0, 0, 0};
    qsizetype pos = 0;
    // The loop also stops when a marker was the last character, so "9:" reads as 9 hours and the
    // other fields stay 0.
    for (int field = 0; field < fieldCount && pos < text.size(); ++field) {
        qsizetype digits = 0;
        int value = 0;
        while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9') {
            value = value * 10 + (text[pos].unicode() - u'0');
            // Tested at every digit, so a long run of digits cannot overflow the int.
            if (value > 255) // the field is a byte; a larger number is not a time
                return false;
            ++digits;
            ++pos;
        }
        if (pos == text.size()) {
            // The field ends with the text; only the first field may not be empty.
            if (digits == 0 && field == 0)
                return false;
            values[std::size_t(field)] = value;
            break;
        }
        // A marker must follow at least one digit.
        if (digits == 0 || ends[std::size_t(field)].isNull() ||
            text[pos] != ends[std::size_t(field)])
            return false;
        values[std::size_t(field)] = value;
        ++pos;
    }
    // Catches text left after the last field, such as the seconds of "09:30:00" when
    // withoutSeconds is set. Nothing has been stored up to here, so a failure keeps the old time.
    if (pos < text.size() || text.isEmpty())
        return false;
    set(quint8(values[0]), quint8(values[1]), quint8(values[2]));
    // Wrapped after the carries in set(): "23:60" first becomes 24:00, then 00:00.
    if (clockForm)
        m_hour = quint8(m_hour % 24);
    return true;
}
