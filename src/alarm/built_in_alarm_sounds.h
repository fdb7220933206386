// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

// The five sounds shipped with the program, in the order of the configuration lists, with
// how long a review of each plays before it is stopped.
struct BuiltInAlarmSound {
    const char16_t* name;
    int reviewMilliseconds;
};

inline constexpr std::array<BuiltInAlarmSound, 5> BuiltInAlarmSounds{{
    {u"Chime_1", 3500},
    {u"Chime_2", 4500},
    {u"SchoolChime", 18000},
    {u"SimulatedChurchBell", 27000},
    {u"AlarmBell", 10000},
}};

// Review length of the sound with exactly this name; 0 when it is not one of the five.
inline int reviewMillisecondsOf(const QString& name) {
    for (const BuiltInAlarmSound& sound : BuiltInAlarmSounds) {
        if (name == QStringView(sound.name))
            return sound.reviewMilliseconds;
    }
    return 0;
}
