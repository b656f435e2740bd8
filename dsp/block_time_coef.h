// The one-pole coefficient of the dynamics' envelopes and gate glides: a smoother stepped `rate`
// times per second as v := v x (1 - c) + x x c rises from 10 % to 90 % of a step in t_ms
// milliseconds when c = 1 - exp(-2.2 / (t_ms x rate x 0.001)), limited to 0..1.
// A time that is not above 0 (NaN included) or a rate at or below 0 gives 1: the value follows
// at once. A rate of 0 is what the block form gives below 512 Hz, and a NaN time arrives from
// streams; either would otherwise leave the smoothed value NaN for the filter's life.
#pragma once

namespace corvane::dsp {

double BlockTimeCoef(double timeMs, double rate) noexcept;

// The stepping rate of an envelope that moves once per 512-frame block: the sample rate divided
// by 512, truncated (44100 Hz gives 86).
inline int BlockRate(int sampleRate) noexcept { return sampleRate / 512; }

// One step of a one-pole smoother with coefficient c; the complement is formed here from the one
// shared c, so a setter can never hand a step a c and a 1 - c from two different values.
template <class T>
T OnePoleStep(T value, T input, T c) noexcept {
    return value * (T{1} - c) + input * c;
}

}  // namespace corvane::dsp
