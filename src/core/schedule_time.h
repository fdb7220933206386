// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <compare>

class QTime;

// A time of day or a duration, kept as three bytes. Every setter carries seconds into
// minutes and minutes into hours; hours are not wrapped (24:00:00 is the end of the day and
// a start plus a duration may pass it) unless the clock form is asked for.
class ScheduleTime {
public:
    ScheduleTime() = default;
    ScheduleTime(quint8 hour, quint8 minute, quint8 second) { set(hour, minute, second); }
    // The time of day a clock shows, to the second.
    static ScheduleTime fromTime(const QTime& time);

    quint8 hour() const { return m_hour; }
    quint8 minute() const { return m_minute; }
    quint8 second() const { return m_second; }

    void set(quint8 hour, quint8 minute, quint8 second);
    void setHour(quint8 hour) { set(hour, m_minute, m_second); }
    void setMinute(quint8 minute) { set(m_hour, minute, m_second); }
    void setSecond(quint8 second) { set(m_hour, m_minute, second); }

    // The same time with hours modulo 24.
    ScheduleTime clockForm() const;
    bool isZero() const { return m_hour == 0 && m_minute == 0 && m_second == 0; }
    // 3600 h + 60 m + s.
    int totalSeconds() const { return m_hour * 3600 + m_minute * 60 + m_second; }

    // Fields are always normalised, so member-wise order is hour, then minute, then second.
    friend bool operator==(const ScheduleTime&, const ScheduleTime&) = default;
    friend std::strong_ordering operator<=>(const ScheduleTime&, const ScheduleTime&) = default;

    // Sum with carries at 60; hours grow (in a byte).
    friend ScheduleTime operator+(const ScheduleTime& a, const ScheduleTime& b);
    ScheduleTime& operator+=(const ScheduleTime& other) { return *this = *this + other; }
    // Time from b to a on a 24-hour clock.
    friend ScheduleTime operator-(const ScheduleTime& a, const ScheduleTime& b);

    // A lower-case letter separator writes "h", "m", "s" markers, an upper-case one "H", "M",
    // "S"; any other character separates the fields and nothing follows the seconds.
    QString formatTime(QChar separator, bool leadingZeros, bool withoutSeconds) const;
    // Reads a text written as formatTime writes it; a field may end at the end of the text
    // (the fields after it read 0). On failure the time is left unchanged.
    bool parseTime(QStringView text, QChar separator, bool clockForm, bool withoutSeconds);

private:
    quint8 m_hour = 0;
    quint8 m_minute = 0;
    quint8 m_second = 0;
};
