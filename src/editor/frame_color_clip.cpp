// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_color_clip.h"

#include <QtEndian>

namespace frame_color_clip {

// Packs a colour into a fixed-size clipboard block and reads it back, in the same byte order on
// every machine; decode ignores whatever follows the fourth byte.
QByteArray encode(quint32 color) {
    QByteArray block(kBlockSize, '\0');
    qToLittleEndian<quint32>(color, block.data());
    return block;
}

std::optional<quint32> decode(const QByteArray& block) {
    if (block.size() < 4)
        return std::nullopt;
    return qFromLittleEndian<quint32>(block.constData());
}

} // namespace frame_color_clip
