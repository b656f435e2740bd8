// In-place real FFT of N floats (N a power of two, at least 4): the split-radix real-valued
// algorithm, forward and inverse, with every twiddle factor read from N-entry tables.
//
// Halfcomplex layout, X(k) = sum over t of x[t] e^(-2 pi i k t / N):
//   element 0: Re X(0); element k, k = 1 .. N/2: Re X(k) (N/2 is the Nyquist term);
//   element N - k, k = 1 .. N/2 - 1: Im X(k) (the imaginary parts run backwards from the top).
// The forward is unscaled; the inverse divides by N, so it undoes the forward.
// The routines allocate nothing and compute no sine or cosine; a length that is not a power of
// two of at least 4 leaves the frame as it is.
#pragma once

#include <array>

namespace corvane::dsp {

// Frame of n real samples in, its halfcomplex spectrum out. sine[k] = sin(2 pi k / n) and
// cosine[k] = cos(2 pi k / n), k = 0 .. n - 1 (only k below 3n/8 is read).
void RealFFTForward(float* frame, int n, const float* sine, const float* cosine) noexcept;
// Halfcomplex spectrum in, n real samples (divided by n) out; the same tables.
void RealFFTInverse(float* frame, int n, const float* sine, const float* cosine) noexcept;

// Fills the twiddle tables of length n: sin and cos of k x (2 pi / n), the angle in double.
void FillTwiddleTables(float* sine, float* cosine, int n) noexcept;

// The transform of one length with its tables, built once.
template <int kN>
class SplitRadixRealFft {
    static_assert(kN >= 4 && (kN & (kN - 1)) == 0, "a power of two of at least 4");

  public:
    static constexpr int kLength = kN;

    SplitRadixRealFft() noexcept { FillTwiddleTables(sine_.data(), cosine_.data(), kN); }

    void Forward(float* frame) const noexcept {
        RealFFTForward(frame, kN, sine_.data(), cosine_.data());
    }
    void Inverse(float* frame) const noexcept {
        RealFFTInverse(frame, kN, sine_.data(), cosine_.data());
    }

  private:
    std::array<float, kN> sine_;
    std::array<float, kN> cosine_;
};

}  // namespace corvane::dsp
