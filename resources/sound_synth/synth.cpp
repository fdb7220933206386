// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace {

// A short rise keeps the strike from clicking while still sounding hard.
constexpr double attackSeconds = 0.002;

// Adds to what the channel already holds, so strikes and partials may overlap in any order.
void addDampedSine(Signal& signal, int channel, double atSeconds, double frequencyHz,
                   double amplitude, double decaySeconds) {
    const std::size_t frames = signal.frames();
    const auto first = static_cast<std::size_t>(std::lround(atSeconds * sampleRateHz));
    // A start behind the last frame has nothing to write, and a frequency of 22050 Hz or more
    // cannot be represented at this sample rate and would fold back as a false lower tone.
    if (first >= frames || frequencyHz <= 0.0 || frequencyHz >= sampleRateHz / 2)
        return;
    // The damped oscillator as a rotating, shrinking phasor: one complex product a sample.
    const std::complex<double> step = std::exp(std::complex<double>(
        -1.0 / (decaySeconds * sampleRateHz), 2.0 * std::numbers::pi * frequencyHz / sampleRateHz));
    std::complex<double> phasor(0.0, -amplitude); // imaginary part starts the sine at zero
    const auto attackFrames = attackSeconds * sampleRateHz;
    const auto channels = static_cast<std::size_t>(signal.channels);
    for (std::size_t f = first; f < frames; ++f) {
        // The wave itself starts at its crest, so this ramp is what makes the first frame zero.
        // 0.002 s is 88.2 frames: full level is reached 89 frames after the strike.
        const double rise = std::min(1.0, static_cast<double>(f - first) / attackFrames);
        signal.samples[f * channels + static_cast<std::size_t>(channel)] += -phasor.imag() * rise;
        phasor *= step;
        // Both parts are tested because the imaginary part alone passes through zero twice in
        // every cycle.
        if (std::abs(phasor.imag()) + std::abs(phasor.real()) < 1e-7)
            break;
    }
}

} // namespace

Signal silence(int channels, double seconds) {
    Signal signal;
    signal.channels = channels;
    const auto frames = static_cast<std::size_t>(std::lround(seconds * sampleRateHz));
    signal.samples.assign(frames * static_cast<std::size_t>(channels), 0.0);
    return signal;
}

void addStrike(Signal& signal, int channel, const Strike& strike,
               const std::vector<Partial>& partials) {
    for (const Partial& p : partials) {
        const double f = strike.frequencyHz * p.ratio;
        const double a = strike.gain * p.amplitude;
        if (strike.doubletHz == 0.0) {
            addDampedSine(signal, channel, strike.atSeconds, f, a, p.decaySeconds);
        } else {
            // The weights add up to 1, so the pair starts as loud as a single partial. At 196 Hz
            // with a doublet of 0.7 the modes lie at 195.65 and 196.35 Hz and beat 0.7 times a
            // second; unequal weights keep the beat from cancelling completely.
            addDampedSine(signal, channel, strike.atSeconds, f - strike.doubletHz / 2, a * 0.55,
                          p.decaySeconds);
            addDampedSine(signal, channel, strike.atSeconds, f + strike.doubletHz / 2, a * 0.45,
                          p.decaySeconds * 0.9);
        }
    }
}

// Call it once, after the last strike: the peak is measured over all channels together, which
// keeps their balance.
void finish(Signal& signal, double peakLevel, double fadeSeconds) {
    double peak = 0.0;
    for (double s : signal.samples)
        peak = std::max(peak, std::abs(s));
    // An all-zero signal has no peak to divide by and simply stays silent.
    const double scale = peak > 0.0 ? peakLevel / peak : 0.0;
    const std::size_t frames = signal.frames();
    // A fade longer than the signal is cut to the signal's length.
    const auto fadeFrames =
        std::min(frames, static_cast<std::size_t>(std::lround(fadeSeconds * sampleRateHz)));
    const auto channels = static_cast<std::size_t>(signal.channels);
    for (std::size_t f = 0; f < frames; ++f) {
        double gain = scale;
        if (f + fadeFrames >= frames && fadeFrames > 0) {
            // Raised cosine from 1 down to exactly 0 on the last frame.
            const double x = static_cast<double>(frames - 1 - f) / static_cast<double>(fadeFrames);
            gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * std::min(1.0, x));
        }
        for (std::size_t c = 0; c < channels; ++c)
            signal.samples[f * channels + c] *= gain;
    }
}
