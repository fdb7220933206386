// SPDX-License-Identifier: GPL-3.0-or-later
#include "wave_pcm.h"

#include <QtEndian>

namespace {

// Walks the chunks of a RIFF file in memory and returns a view of its samples without copying, so
// the caller's bytes must outlive the result. Each chunk's length is checked against the bytes
// left before its body is read, and the format must come before the data.
quint32 le32(QByteArrayView data, qsizetype at) {
    return qFromLittleEndian<quint32>(data.constData() + at);
}

quint16 le16(QByteArrayView data, qsizetype at) {
    return qFromLittleEndian<quint16>(data.constData() + at);
}

} // namespace

std::optional<WavePcm> wavePcm(QByteArrayView file) {
    if (file.size() < 12 || !file.startsWith("RIFF") || file.sliced(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<WavePcm> pcm;
    bool formatSeen = false;
    // Chunks: a four-letter name, a length, the body padded to an even length.
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArrayView name = file.sliced(at, 4);
        const qsizetype length = le32(file, at + 4);
        const qsizetype body = at + 8;
        if (length > file.size() - body)
            return std::nullopt;
        if (name == "fmt ") {
            // Sixteen bytes cover every field read here, the last being the sample width at offset
            // 14.
            if (length < 16 || le16(file, body) != 1 || le16(file, body + 14) != 16)
                return std::nullopt;
            const int channels = le16(file, body + 2);
            const int rate = int(le32(file, body + 4));
            if (channels < 1 || channels > 2 || rate <= 0)
                return std::nullopt;
            pcm = WavePcm{rate, channels, {}};
            formatSeen = true;
        } else if (name == "data") {
            if (!formatSeen)
                return std::nullopt;
            const qsizetype frameBytes = qsizetype(pcm->channels) * 2;
            // A partial last frame is dropped: 10 bytes of stereo keep 10 - 10 % 4 = 8.
            pcm->samples = file.sliced(body, length - length % frameBytes);
            return pcm->samples.isEmpty() ? std::nullopt : pcm;
        }
        // An odd length skips one padding byte: a body at 20 of length 5 leads to 26.
        at = body + length + (length & 1);
    }
    return std::nullopt;
}
