// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The week's schedule files, Sunday first, and the week auto-open setting. Only the
// seven paths go into a week schedule file; the auto-open pair lives in the
// environment file.
class WeekSchedule {
public:
    static constexpr int DayCount = 7;

    // Empty text for an absent day or an index outside 0..6.
    QString dayFile(int i) const;
    // An empty text makes the day absent; an index outside 0..6 is ignored.
    void setDayFile(int i, const QString& path);

    bool autoOpen() const { return autoOpen_; }
    void setAutoOpen(bool on) { autoOpen_ = on; }
    QString autoOpenFile() const { return autoOpenFile_; }
    void setAutoOpenFile(const QString& path) { autoOpenFile_ = path; }

    // Takes autoOpenFile only when the other has one.
    void copyFrom(const WeekSchedule& other);

    bool operator==(const WeekSchedule&) const = default;

private:
    QString dayFile_[DayCount];
    bool autoOpen_ = false;
    QString autoOpenFile_;
};
