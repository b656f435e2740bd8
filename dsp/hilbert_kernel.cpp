/*
 * Designs windowed Hilbert taps and, at construction, transforms them once into the spectrum that
 * convolution reads.
 */
#include "hilbert_kernel.h"

#include <algorithm>
#include <cmath>

#include "dsp/pedestal_window.h"
#include "dsp/zero_floats.h"

namespace corvane::dsp {

std::array<float, kHilbertTaps> HilbertTaps() noexcept {
    std::array<float, kHilbertTaps> window;
    FillPedestalWindow<long double>(window.data(), kHilbertTaps);
    const long double pi = 4.0L * std::atan(1.0L);
    std::array<float, kHilbertTaps> taps;
    for (int q = 0; q < kHilbertTaps; ++q) {
        const int n = q - kHilbertCentre;
        // For negative odd n, n % 2 is -1, hence the test against 0; the centre n = 0 counts as
        // even and is never divided by.
        const long double h = n % 2 != 0 ? 2.0L / (pi * n) : 0.0L;
        taps[q] = static_cast<float>(h * window[q]);
    }
    return taps;
}

HilbertKernel::HilbertKernel(const HilbertFft& fft) noexcept {
    ZeroFloats(spectrum_.data(), kHilbertFftLength);
    const std::array<float, kHilbertTaps> taps = HilbertTaps();
    std::copy(taps.begin(), taps.end(), spectrum_.begin());
    fft.Forward(spectrum_.data());
}

}  // namespace corvane::dsp
