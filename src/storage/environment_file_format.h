// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "environment_read_report.h"
#include "environment_settings.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

class AlarmSettings;
class WeekSchedule;

// The byte image of the environment file: header with the magic, 64 bytes of settings,
// then the alarm block, the week option block and the recent-files block, each with its
// own length, and an 8-byte end marker.
namespace environment_file_format {

inline constexpr char magic[] = "_JOSCHEDULER_ENV";
inline constexpr char endMarker[] = {0x00,       char(0x9A), char(0xB6), 0x25,
                                     char(0x89), char(0xE6), char(0xFF), 0x1A};
inline constexpr int headerSize = 64;
inline constexpr int settingsSize = 64;
inline constexpr int alarmBlockOffset = headerSize + settingsSize; // 128
// The recent-files list is at most 255 paths of a few kilobytes; nothing this program
// writes comes near this.
inline constexpr qint64 maxFileSize = 16 * 1024 * 1024;
inline constexpr int maxRecentFiles = 255;

// The whole file; none when the alarm or week block would not fit its 16-bit length.
// At most the 255 newest recent files are kept.
std::optional<QByteArray> encode(const EnvironmentSettings& settings,
                                 const AlarmSettings& alarmSettings,
                                 const WeekSchedule& weekSchedule);

// 0 read, 20 wrong magic (nothing read) or 21 damaged. A damaged file still gives every part
// that could be found and read whole, and a value out of its range is set back on its own;
// `report` (when given) says which parts were taken. A part that could not be read leaves the
// caller's values as they were.
int decode(QByteArrayView image, EnvironmentSettings& settings, AlarmSettings& alarmSettings,
           WeekSchedule& weekSchedule, EnvironmentReadReport* report = nullptr);

} // namespace environment_file_format
