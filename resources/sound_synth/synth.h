// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wave_file.h"

#include <vector>

// Struck metal: every partial is a sine that starts at the strike and dies away
// exponentially, higher partials faster — the sound of a bell, a chime or a bar.
struct Partial {
    double ratio;        // frequency relative to the struck note
    double amplitude;    // relative to the strike's gain
    double decaySeconds; // time for the partial to fall to 1/e
};

constexpr double sampleRateHz = 44100.0;

// A silent signal of exactly round(seconds * 44100) frames.
Signal silence(int channels, double seconds);

struct Strike {
    double atSeconds;
    double frequencyHz;
    double gain = 1.0;
    // Real bells split each partial into two close modes that beat slowly; 0 leaves it pure.
    double doubletHz = 0.0;
};

// Adds one strike of the given partials into one channel.
void addStrike(Signal& signal, int channel, const Strike& strike,
               const std::vector<Partial>& partials);

// Scales the loudest sample to peakLevel (well below full scale, so nothing clips) and
// fades the last fadeSeconds out smoothly so the sound never ends with a click.
void finish(Signal& signal, double peakLevel, double fadeSeconds);
