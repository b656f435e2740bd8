/*
 * Turns a filled block into its filtered result in place: forward transform, product with the
 * kernel's spectrum, inverse transform. The float and stereo overloads instantiate the same
 * templates, so both follow identical arithmetic.
 */
#include "overlap_add_convolver.h"

namespace corvane::dsp {
namespace {

template <class Sample>
void Multiply(Sample* spectrum, const float* by, int n) noexcept {
    spectrum[0] *= by[0];
    spectrum[n / 2] *= by[n / 2];
    // Bin k is a complex product with its real part at k and its imaginary part at n - k; both are
    // copied first, as each output needs both.
    for (int k = 1; k < n / 2; ++k) {
        const Sample re = spectrum[k];
        const Sample im = spectrum[n - k];
        spectrum[k] = re * by[k] - im * by[n - k];
        spectrum[n - k] = re * by[n - k] + im * by[k];
    }
}

template <class Sample>
void Convolve(Sample* block, const HilbertKernel& kernel, const HilbertFft& fft) noexcept {
    fft.Forward(block);
    Multiply(block, kernel.spectrum(), kConvolverBlock);
    fft.Inverse(block);
}

}  // namespace

void MultiplyHalfcomplex(float* spectrum, const float* by, int n) noexcept {
    Multiply(spectrum, by, n);
}

void MultiplyHalfcomplex(StereoSample* spectra, const float* by, int n) noexcept {
    Multiply(spectra, by, n);
}

void ConvolveBlock(float* block, const HilbertKernel& kernel, const HilbertFft& fft) noexcept {
    Convolve(block, kernel, fft);
}

void ConvolveBlock(StereoSample* block, const HilbertKernel& kernel,
                   const HilbertFft& fft) noexcept {
    Convolve(block, kernel, fft);
}

}  // namespace corvane::dsp
