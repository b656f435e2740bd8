// The frequency shifter's 90-degree phase shifter: a 512-tap Hilbert FIR centred on tap 256,
// tap[q] = h(q - 256) x w[q] with h(n) = 2 / (pi n) for odd n and 0 for even n, w the pedestal
// window of 512 (all in long double, stored as floats). Kept as the halfcomplex spectrum of the
// taps zero-padded to 1024, ready for OverlapAddConvolver.
#pragma once

#include <array>

#include "dsp/split_radix_real_fft.h"

namespace corvane::dsp {

inline constexpr int kHilbertTaps = 512;
inline constexpr int kHilbertCentre = 256;
inline constexpr int kHilbertFftLength = 1024;

using HilbertFft = SplitRadixRealFft<kHilbertFftLength>;

// The 512 taps, as floats.
std::array<float, kHilbertTaps> HilbertTaps() noexcept;

class HilbertKernel {
  public:
    explicit HilbertKernel(const HilbertFft& fft) noexcept;

    const float* spectrum() const noexcept { return spectrum_.data(); }

  private:
    std::array<float, kHilbertFftLength> spectrum_;
};

}  // namespace corvane::dsp
