// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm_settings.h"
#include "environment_settings.h"
#include "file_fixtures.h"
#include "week_schedule.h"

// The settings, alarms and week options of tests/data/full.dev, and where its blocks lie.
namespace environment_fixtures {

using file_fixtures::u16At;

// The settings of tests/data/full.dev.
inline EnvironmentSettings fullSettings() {
    EnvironmentSettings s;
    s.language = 1;
    s.clock24H = true;
    s.clockSeconds = true;
    s.timeMarkOn = true;
    s.startWithLastView = true;
    s.lastViewType = 2;
    // The negative and the four-digit number show that signs and values above one byte survive the
    // file.
    s.skinState = {true, true, 2, 4, -20, 1500};
    s.recentFiles = {u"/days/新しい.dts"_qs, u"/days/old.dts"_qs};
    return s;
}

// Four points that differ in lead and name, so a swapped index shows. The mask 0b1011 switches on
// points 0, 1 and 3; point 3 is on although its lead is -1.
inline AlarmSettings fullAlarm() {
    AlarmSettings c(4);
    c.setAlarmTypes(AlarmSettings::SoundAlarm | AlarmSettings::PopupAlarm);
    c.setPointEnabledMask(0b1011);
    const qint32 leads[] = {0, 5, 10, -1};
    const char* names[] = {"Chime_1", "Chime_2", "AlarmBell", "SchoolChime"};
    for (int i = 0; i < 4; ++i) {
        c.setLeadMinutes(i, leads[i]);
        c.setSoundName(i, QString::fromLatin1(names[i]));
    }
    c.setSoundFile(1, u"/snd/five.wav"_qs);
    c.setSoundSource(1, 1);
    c.setSoundFile(3, u"/snd/ユーザー.mp3"_qs);
    c.setSoundSource(3, 1);
    c.setReservedTextA(u"A"_qs);
    c.setReservedTextB(u"B"_qs);
    c.setReservedTextC(u"C"_qs);
    // Text 1 stays empty between two filled ones, so a reader that skipped empty texts would
    // misplace r2.
    c.setReservedText(0, u"r0"_qs);
    c.setReservedText(2, u"r2"_qs);
    return c;
}

inline WeekSchedule fullWeek() {
    WeekSchedule w;
    w.setAutoOpen(true);
    w.setAutoOpenFile(u"/weeks/平日.dtw"_qs);
    return w;
}

// Offsets of the three blocks of an image.
struct Blocks {
    qsizetype alarm = 128;
    qsizetype week = 0;
    qsizetype recent = 0;
};

// Adds each stored length to the start of its block: 82 at 128 puts the week block at 210, and 34
// there puts the recent block at 244. Call it before a length is patched.
inline Blocks blocksOf(const QByteArray& image) {
    Blocks b;
    b.week = b.alarm + u16At(image, b.alarm);
    b.recent = b.week + u16At(image, b.week);
    return b;
}

} // namespace environment_fixtures
