// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// Colours are stored as 0x00BBGGRR, as in the files.
inline QColor toQColor(quint32 value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

inline quint32 fromQColor(const QColor& color) {
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}
