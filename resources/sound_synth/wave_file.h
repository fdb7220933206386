// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Interleaved samples in the range -1..1, as the synthesizer produces them.
struct Signal {
    int channels = 1;
    std::vector<double> samples; // frames * channels values
    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

// Writes a 16-bit PCM WAVE file at 44 100 Hz. False when the file cannot be written.
bool writeWaveFile(const std::string& path, const Signal& signal);
