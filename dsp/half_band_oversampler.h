// One channel's 2x / 4x oversampling around a memoryless stage, with two polyphase half-band
// FIRs: 55 taps between the base rate and twice it, 23 taps between twice and four times it.
// Each FIR branch is symmetric, so it is applied to sums of sample pairs; the histories are
// written twice so that the newest N samples always lie contiguously from the cursor up.
// An impulse through a matching pair comes out 27 (2x) or 33 (4x) base-rate samples later with
// the peak 0.965827; the pairs' DC gains are 0.999986 and 0.999949. Delay2x and Delay4x hold an
// unprocessed path back by exactly those latencies.
//
// Per base-rate sample use one matching pair: Upsample2x, the stage on both samples in order,
// Downsample2x; or the same at 4x (Oversampled does this). Both pairs share the 55-tap
// histories, so a bank serves one factor at a time; a change of factor resets nothing.
#pragma once

#include <array>

#include "dsp/fixed_delay_line.h"

namespace corvane::dsp {

namespace half_band_detail {

// N newest samples of S sections sharing one cursor; H(s, k) is section s's sample k pushes ago.
template <int N, int S>
class History {
  public:
    void Push(int section, float x) noexcept {
        slots_[section][cursor_] = x;
        slots_[section][cursor_ + N] = x;
    }
    const float* Newest(int section) const noexcept { return slots_[section].data() + cursor_; }
    void Step() noexcept { cursor_ = cursor_ == 0 ? N - 1 : cursor_ - 1; }
    void Clear() noexcept {
        for (auto& s : slots_) s.fill(0.0f);
        cursor_ = 0;
    }

  private:
    std::array<std::array<float, 2 * N>, S> slots_{};
    int cursor_ = 0;
};

}  // namespace half_band_detail

class HalfBandOversampler {
  public:
    static constexpr int kLatency2x = 27;
    static constexpr int kLatency4x = 33;

    // Every history, Pending and both delay lines' samples to 0, every cursor to its start.
    void Reset() noexcept;

    void Upsample2x(float x, float& e0, float& e1) noexcept;
    // a the earlier of the two samples.
    float Downsample2x(float a, float b) noexcept;
    void Upsample4x(float x, float& o0, float& o1, float& o2, float& o3) noexcept;
    // a the earliest of the four samples.
    float Downsample4x(float a, float b, float c, float d) noexcept;

    FixedDelayLine<kLatency2x> delay2x;
    FixedDelayLine<kLatency4x> delay4x;

  private:
    half_band_detail::History<28, 1> up55_;
    half_band_detail::History<28, 2> down55_;
    half_band_detail::History<12, 1> up23_;
    half_band_detail::History<12, 2> down23_;
    float pending_ = 0.0f;
};

// x through the bank at the factor (1, 2 or 4; anything else runs at 1), stage(v) applied to
// each sample at the raised rate in time order.
template <class Stage>
float Oversampled(HalfBandOversampler& bank, int factor, float x, Stage&& stage) noexcept {
    if (factor == 2) {
        float e0, e1;
        bank.Upsample2x(x, e0, e1);
        e0 = stage(e0);
        e1 = stage(e1);
        return bank.Downsample2x(e0, e1);
    }
    if (factor == 4) {
        float o[4];
        bank.Upsample4x(x, o[0], o[1], o[2], o[3]);
        for (float& v : o) v = stage(v);
        return bank.Downsample4x(o[0], o[1], o[2], o[3]);
    }
    return stage(x);
}

}  // namespace corvane::dsp
