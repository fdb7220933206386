// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class DayPlan;

// The byte image of a schedule file (.dts): a 64-byte header with the magic, a 160-byte
// title record with the frame count and a checksum, then per frame a 32-byte record,
// the name and memo as length-prefixed UTF-16LE texts, and a checksum of the entry.
namespace schedule_file_format {

inline constexpr char magic[] = "_JOSCHEDULER____";
inline constexpr int headerSize = 64;
inline constexpr int titleRecordSize = 160;
inline constexpr int titleCountOffset = 130;
inline constexpr int titleChecksumOffset = 158;
inline constexpr int firstEntryOffset = headerSize + titleRecordSize; // 224
inline constexpr int frameRecordSize = 32;
inline constexpr int maxTitleLength = 64; // UTF-16 units
inline constexpr int maxFrameCount = 255;
// No readable entry reaches past this: 255 entries, each with two 64 KiB texts.
inline constexpr qint64 maxFileExtent =
    firstEntryOffset + qint64(maxFrameCount) * (frameRecordSize + 2 + 0xFFFF + 2 + 0xFFFF + 2);

// The frames in use of `plan` with `title` (cut to 64 units).
QByteArray encode(const DayPlan& plan, const QString& title);

// 0 with `plan` and `title` set, or 20 (not a schedule file) or 21 (damaged), leaving
// both untouched. `plan` keeps as many frames as its capacity; `heldCount` (when given)
// is told how many the file holds, which may be more.
int decode(QByteArrayView image, DayPlan& plan, QString& title, int* heldCount = nullptr);

// Checks the header and the title record only: 0 with `count` set, 20 or 21.
int decodeFrameCount(QByteArrayView image, int& count);

bool hasMagic(QByteArrayView image);

} // namespace schedule_file_format
