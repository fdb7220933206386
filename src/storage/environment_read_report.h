// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// What a read of the environment file found: the parts it took whole, whether its structure
// was damaged (some bytes could not be read as they were written), and how many values lay
// outside their range and were set back on their own.
struct EnvironmentReadReport {
    enum Part : quint8 {
        WindowSettings = 1, // view options, last view, skin mode, language, alarm reach
        Alarms = 2,         // alarm types and points
        WeekAutoOpen = 4,
        RecentFiles = 8,
    };
    static constexpr quint8 AllParts = WindowSettings | Alarms | WeekAutoOpen | RecentFiles;

    quint8 keptParts = 0;
    bool damaged = false;
    int correctedValues = 0;

    bool kept(Part part) const { return keptParts & part; }
    // Nothing to tell the user: every part read as it was written.
    bool isClean() const { return !damaged && correctedValues == 0; }

    bool operator==(const EnvironmentReadReport&) const = default;
};
