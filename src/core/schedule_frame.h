// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "schedule_time.h"

#include <QString>
#include <QtGlobal>

// One schedule item of a day. A frame without a name is an unused slot.
class ScheduleFrame {
public:
    static constexpr qsizetype kMaxNameLength = 72;  // UTF-16 units
    static constexpr qsizetype kMaxMemoLength = 256; // UTF-16 units
    static constexpr quint32 kDefaultColor = 0xFFFFFF;

    ScheduleFrame() = default;

    const ScheduleTime& start() const { return m_start; }
    void setStart(const ScheduleTime& start) { m_start = start; }
    const ScheduleTime& duration() const { return m_duration; }
    void setDuration(const ScheduleTime& duration) { m_duration = duration; }
    // Empty means absent.
    const QString& name() const { return m_name; }
    void setName(const QString& name);
    // 0x00BBGGRR.
    quint32 color() const { return m_color; }
    void setColor(quint32 color) { m_color = color; }
    // Empty means absent.
    const QString& memo() const { return m_memo; }
    void setMemo(const QString& memo);

    bool isUsed() const { return !m_name.isEmpty(); }
    // start + duration, hours not wrapped.
    ScheduleTime end() const { return m_start + m_duration; }
    void reset() { *this = ScheduleFrame(); }

    friend bool operator==(const ScheduleFrame&, const ScheduleFrame&) = default;

private:
    ScheduleTime m_start;
    ScheduleTime m_duration;
    QString m_name;
    quint32 m_color = kDefaultColor;
    QString m_memo;
};
