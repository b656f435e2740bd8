// The window of the 512-frame block gain stage: w[i] = sin^2(i x pi / 512), i = 0..511, computed
// in double and stored as float. Two copies 256 frames apart sum to 1 (sin^2 + cos^2), to within
// the window's rounding and the precision of the pi it is given: the compressor and the limiter
// build it with pi = 3.14159 (|w[i] + w[i + 256] - 1| < 2e-6), the harmonic processors with the
// full double-precision value.
#pragma once

#include <array>

namespace corvane::dsp {

inline constexpr int kBlockFrames = 512;
inline constexpr int kHalfBlockFrames = kBlockFrames / 2;

class SinSquaredWindow {
  public:
    explicit SinSquaredWindow(double pi) noexcept;

    // i in 0..511.
    float operator[](int i) const noexcept { return w_[i]; }

  private:
    std::array<float, kBlockFrames> w_;
};

}  // namespace corvane::dsp
