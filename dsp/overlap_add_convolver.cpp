#include "overlap_add_convolver.h"

namespace corvane::dsp {

void MultiplyHalfcomplex(float* spectrum, const float* by, int n) noexcept {
    spectrum[0] *= by[0];
    spectrum[n / 2] *= by[n / 2];
    for (int k = 1; k < n / 2; ++k) {
        const float re = spectrum[k];
        const float im = spectrum[n - k];
        spectrum[k] = re * by[k] - im * by[n - k];
        spectrum[n - k] = re * by[n - k] + im * by[k];
    }
}

void ConvolveBlock(float* block, const HilbertKernel& kernel, const HilbertFft& fft) noexcept {
    fft.Forward(block);
    MultiplyHalfcomplex(block, kernel.spectrum(), kConvolverBlock);
    fft.Inverse(block);
}

}  // namespace corvane::dsp
