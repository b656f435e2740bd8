// A delay of a whole number of samples, N fixed at build time and held inside its owner, so that
// nothing is allocated for it. PushPop returns the sample given N calls earlier; Clear zeroes
// the samples and leaves the position where it is.
#pragma once

#include <array>

#include "dsp/zero_floats.h"

namespace corvane::dsp {

template <int N>
class FixedDelayLine {
    static_assert(N > 0);

  public:
    static constexpr int kLength = N;

    float PushPop(float x) noexcept {
        const float out = samples_[current_];
        samples_[current_] = x;
        current_ = current_ == 0 ? N - 1 : current_ - 1;
        return out;
    }

    void Clear() noexcept { ZeroFloats(samples_.data(), N); }

  private:
    std::array<float, N> samples_{};
    int current_ = 0;
};

}  // namespace corvane::dsp
