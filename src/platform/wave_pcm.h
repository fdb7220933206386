// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <optional>

// The samples of a .wav file of 16-bit PCM, as a sound server takes them.
struct WavePcm {
    int sampleRate = 0;
    int channels = 0;
    // Interleaved signed 16-bit little-endian samples: a part of the file's bytes.
    QByteArrayView samples;
};

// The PCM of a RIFF WAVE file; nullopt for anything but uncompressed 16-bit PCM with one
// or two channels (such a file is left to a decoder).
std::optional<WavePcm> wavePcm(QByteArrayView file);
