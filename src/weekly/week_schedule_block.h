// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

class WeekSchedule;

// The day block of a week schedule file: its length L at 0, the entry count at 4 and,
// from 16, the seven paths Sunday first, each UTF-16LE with a zero unit (an absent day is
// a lone zero unit).
class WeekScheduleBlock {
public:
    static constexpr int HeadSize = 16;
    static constexpr int CountOffset = 4;

    // The block of config's seven days.
    explicit WeekScheduleBlock(const WeekSchedule& config);
    // A block read from a file (L bytes).
    explicit WeekScheduleBlock(QByteArrayView bytes) : bytes_(bytes.toByteArray()) {}

    quint32 length() const { return quint32(bytes_.size()); }
    const QByteArray& bytes() const { return bytes_; }

    // Reads the days into `config` (which starts empty); false when the block is too short
    // or a path has no terminator inside it, and then `config` is left untouched.
    bool toConfig(WeekSchedule& config) const;

private:
    QByteArray bytes_;
};
