// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// The clipboard block of a Color cell: 6 bytes, the colour 0x00BBGGRR little-endian in
// bytes 0-3, bytes 4-5 unused.
namespace frame_color_clip {

inline const QString kMimeFormat = QStringLiteral("TidemarkFrameColor");
constexpr int kBlockSize = 6;

QByteArray encode(quint32 color);
// None when the block is too short to hold a colour.
std::optional<quint32> decode(const QByteArray& block);

} // namespace frame_color_clip
