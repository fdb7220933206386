// SPDX-License-Identifier: GPL-3.0-or-later
#include "built_in_sounds.h"

#include "synth.h"

#include <cstdint>

namespace {

// Loudest sample at about -1.5 dBFS: loud enough for an alarm, never clipped.
constexpr double peakLevel = 0.84;

// Note frequencies (equal temperament, A4 = 440 Hz).
constexpr double B4 = 493.88, E5 = 659.26, F5 = 698.46, Fs5 = 739.99, Gs5 = 830.61, A5 = 880.0;
constexpr double C6 = 1046.50, E6 = 1318.51, G6 = 1567.98, C7 = 2093.00;

// A tuned tube chime: near-harmonic lower partials, a few inharmonic upper ones.
std::vector<Partial> chimePartials(double ring) {
    return {{1.0, 1.00, 1.6 * ring},   {2.0, 0.42, 0.9 * ring},   {3.0, 0.20, 0.55 * ring},
            {4.16, 0.11, 0.32 * ring}, {5.43, 0.07, 0.22 * ring}, {6.79, 0.04, 0.15 * ring}};
}

Signal chime1() {
    // "Ding-dong": a high note and a major third below.
    Signal s = silence(1, 3.50);
    const auto partials = chimePartials(0.8);
    addStrike(s, 0, {0.02, A5, 1.0}, partials);
    addStrike(s, 0, {0.62, F5, 0.95}, partials);
    finish(s, peakLevel, 0.40);
    return s;
}

Signal chime2() {
    // A rising major arpeggio that rings on.
    Signal s = silence(1, 5.58);
    const auto partials = chimePartials(1.1);
    const double notes[] = {C6, E6, G6, C7};
    for (int i = 0; i < 4; ++i)
        addStrike(s, 0, {0.02 + 0.32 * i, notes[i], i == 3 ? 0.9 : 0.8}, partials);
    finish(s, peakLevel, 0.60);
    return s;
}

Signal schoolChime() {
    // The four-phrase quarter-hour chime: three short notes and a held one per phrase.
    Signal s = silence(1, 16.16);
    const auto partials = chimePartials(1.3);
    const double phrases[4][4] = {
        {Gs5, Fs5, E5, B4}, {E5, Gs5, Fs5, B4}, {E5, Fs5, Gs5, E5}, {Gs5, E5, Fs5, B4}};
    constexpr double beat = 0.6;
    for (int p = 0; p < 4; ++p)
        for (int n = 0; n < 4; ++n)
            addStrike(s, 0, {0.05 + p * 6 * beat + n * beat, phrases[p][n], n == 3 ? 1.0 : 0.85},
                      partials);
    finish(s, peakLevel, 1.20);
    return s;
}

Signal churchBell() {
    // A large bell tolled slowly. Partials relative to the prime: hum, prime, tierce
    // (minor third), quint, nominal and the upper ring of a cast church bell.
    Signal s = silence(2, 25.93);
    const std::vector<Partial> left = {{0.50, 0.60, 7.0}, {1.00, 0.50, 4.2},  {1.20, 0.55, 3.2},
                                       {1.50, 0.22, 2.1}, {2.00, 0.80, 2.5},  {2.51, 0.33, 1.3},
                                       {2.67, 0.24, 0.9}, {3.01, 0.15, 0.55}, {3.36, 0.11, 0.38},
                                       {4.07, 0.08, 0.25}};
    // The other side hears the bell from a slightly different angle: other mode weights.
    const std::vector<Partial> right = {{0.50, 0.55, 7.2},  {1.00, 0.45, 4.0}, {1.20, 0.60, 3.3},
                                        {1.50, 0.26, 2.0},  {2.00, 0.85, 2.4}, {2.51, 0.28, 1.4},
                                        {2.67, 0.28, 0.85}, {3.01, 0.13, 0.6}, {3.36, 0.12, 0.35},
                                        {4.07, 0.07, 0.27}};
    constexpr double prime = 196.0;
    constexpr double gains[] = {1.0, 0.93, 0.97, 0.9, 0.95, 0.92};
    for (int k = 0; k < 6; ++k) {
        const double at = 0.05 + 3.6 * k;
        addStrike(s, 0, {at, prime, gains[k], 0.7}, left);
        addStrike(s, 1, {at + 0.0006, prime, gains[k] * 0.97, 0.55}, right);
    }
    finish(s, peakLevel, 2.50);
    return s;
}

Signal alarmBell() {
    // An electric bell: a hammer strikes a small gong about eighteen times a second,
    // in three long rings.
    Signal s = silence(1, 9.22);
    const std::vector<Partial> gong = {{1.0, 1.00, 0.26},
                                       {1.51, 0.55, 0.18},
                                       {2.36, 0.45, 0.12},
                                       {2.98, 0.30, 0.08},
                                       {3.97, 0.18, 0.06}};
    std::uint32_t seed = 12345; // fixed, so every build makes the same file
    auto jitter = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / static_cast<double>(1u << 24);
    };
    const double rings[][2] = {{0.02, 2.70}, {3.10, 5.80}, {6.20, 8.90}};
    for (const auto& ring : rings)
        for (double t = ring[0]; t < ring[1]; t += 1.0 / 18.0)
            addStrike(s, 0, {t + 0.002 * jitter(), 1250.0, 0.8 + 0.2 * jitter()}, gong);
    finish(s, peakLevel, 0.30);
    return s;
}

} // namespace

std::vector<BuiltInSound> makeBuiltInSounds() {
    std::vector<BuiltInSound> sounds;
    sounds.push_back({"Chime_1", chime1()});
    sounds.push_back({"Chime_2", chime2()});
    sounds.push_back({"SchoolChime", schoolChime()});
    sounds.push_back({"SimulatedChurchBell", churchBell()});
    sounds.push_back({"AlarmBell", alarmBell()});
    return sounds;
}
