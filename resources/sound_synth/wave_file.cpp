// SPDX-License-Identifier: GPL-3.0-or-later
#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {

// Must equal sampleRateHz in synth.h, or the sounds play at the wrong pitch and length.
constexpr std::uint32_t sampleRate = 44100;

// Low byte first, whatever the host's byte order: 44100 (0xAC44) in four bytes becomes 44 AC 00
// 00.
void putLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

bool writeWaveFile(const std::string& path, const Signal& signal) {
    const auto channels = static_cast<std::uint32_t>(signal.channels);
    const auto dataBytes = static_cast<std::uint32_t>(signal.samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8 is 36.
    putLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2); // PCM
    putLe(out, channels, 2);
    putLe(out, sampleRate, 4);
    putLe(out, sampleRate * channels * 2, 4);
    putLe(out, channels * 2, 2);
    putLe(out, 16, 2);
    out += "data";
    putLe(out, dataBytes, 4);
    for (double s : signal.samples) {
        // The clamp keeps the value within 16 bits; without it a sample above 1 would wrap to a
        // negative one.
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        putLe(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFF, 2);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // Flushing brings out late write errors; a file that failed to open also ends up false here.
    return static_cast<bool>(file.flush());
}
