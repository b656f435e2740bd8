// A time in milliseconds as the dynamics' setters keep it: the time last set and the one-pole
// coefficient it gives (BlockTimeCoef) at the stepping rate, one shared word the streaming thread
// reads whole. The coefficient follows the stream's rate: at a rate change it is derived again
// from the time last set. kRateDivisor 512 steps once per block (rate / 512, truncated), 1 once
// per sample.
#pragma once

#include "dsp/block_time_coef.h"
#include "dsp/shared_word.h"

namespace corvane::dynamics {

template <class T, int kRateDivisor>
class TimeCoefficient {
  public:
    TimeCoefficient(float ms, int sampleRate) noexcept
        : coefficient_(Derive(ms, sampleRate)), ms_(ms) {}

    void Set(float ms, int sampleRate) noexcept {
        ms_ = ms;
        coefficient_.Store(Derive(ms, sampleRate));
    }
    void FollowRate(int sampleRate) noexcept { Set(ms_, sampleRate); }

    T Load() const noexcept { return coefficient_.Load(); }

  private:
    static T Derive(float ms, int sampleRate) noexcept {
        return static_cast<T>(dsp::BlockTimeCoef(ms, sampleRate / kRateDivisor));
    }

    SharedWord<T> coefficient_;
    float ms_;
};

// The block laws' coefficients (double, stepped once per 512 frames).
using BlockTimeCoefficient = TimeCoefficient<double, 512>;
// The gate's glide targets (float, stepped once per sample).
using SampleTimeCoefficient = TimeCoefficient<float, 1>;

}  // namespace corvane::dynamics
