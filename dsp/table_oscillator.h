// A phase accumulator reading a period table with linear interpolation, one value per step.
// Value at phase p: i = trunc(p), frac = p - i; below the last entry t[i] + frac x (t[i+1] - t[i]);
// from the last entry on (the last interval and any phase beyond it) t[N-1] + frac x (t[0] -
// t[N-1]), so the interval after the last entry runs toward the first. A phase below 0 or NaN
// reads t[0], and a phase too large to have a fraction reads t[N-1]: no read leaves the table.
//
// Advance: phase += increment, then the wrap, which is a policy of the owner:
//   kOnce                  N is subtracted once when the phase is N or more: [0, N)
//   kRepeated              N is subtracted while the phase is above N and added while it is
//                          below 0: [0, N], a phase of exactly N stays and reads the last entry
//   kRepeatedPeriodNMinus1 the same with N - 1: [0, N - 1], a period of N - 1 entries
// Each loop runs only a few passes; a phase still outside its range (an increment far beyond
// the table, from a rate above the sample rate) is wrapped in double to where the loop would
// have ended in exact arithmetic, so no increment makes it hang or grow. A non-finite phase
// restarts at 0.
#pragma once

#include <cmath>

namespace corvane::dsp {

enum class PhaseWrap { kOnce, kRepeated, kRepeatedPeriodNMinus1 };

inline float TableValue(const float* table, int n, float phase) noexcept {
    if (!(phase >= 0.0f)) return table[0];
    if (phase < static_cast<float>(n - 1)) {
        const int i = static_cast<int>(phase);
        const float frac = phase - static_cast<float>(i);
        return table[i] + frac * (table[i + 1] - table[i]);
    }
    // From 2^23 on a float has no fraction (and an infinite phase none to take).
    const float frac = phase < 8388608.0f ? phase - std::trunc(phase) : 0.0f;
    return table[n - 1] + frac * (table[0] - table[n - 1]);
}

namespace oscillator_detail {

inline constexpr int kLoopPasses = 4;

// Where the owner's loop, in exact arithmetic, would leave a phase it could not wrap in a few
// passes: within [0, period) for kOnce, within [0, period] for the repeated loops, a positive
// whole number of periods giving the period itself; a non-finite phase gives 0.
float WrapFar(float phase, float period, bool periodStays) noexcept;

}  // namespace oscillator_detail

template <PhaseWrap kWrap>
float WrapPhase(float phase, int n) noexcept {
    using oscillator_detail::WrapFar;
    if constexpr (kWrap == PhaseWrap::kOnce) {
        const float period = static_cast<float>(n);
        const float wrapped = phase >= period ? phase - period : phase;
        if (wrapped >= 0.0f && wrapped < period) return wrapped;
        return WrapFar(phase, period, false);
    } else {
        const float period = static_cast<float>(kWrap == PhaseWrap::kRepeated ? n : n - 1);
        float wrapped = phase;
        for (int pass = 0; pass < oscillator_detail::kLoopPasses && wrapped > period; ++pass) {
            wrapped -= period;
        }
        for (int pass = 0; pass < oscillator_detail::kLoopPasses && wrapped < 0.0f; ++pass) {
            wrapped += period;
        }
        if (wrapped >= 0.0f && wrapped <= period) return wrapped;
        return WrapFar(phase, period, true);
    }
}

// One oscillator over a PeriodTable; the table lives with the owner, the phase here.
template <class Table, PhaseWrap kWrap>
struct TableOscillator {
    float phase = 0.0f;

    float Value(const Table& table) const noexcept {
        return TableValue(table.data(), Table::kSize, phase);
    }
    void Advance(float increment) noexcept {
        phase = WrapPhase<kWrap>(phase + increment, Table::kSize);
    }
};

}  // namespace corvane::dsp
