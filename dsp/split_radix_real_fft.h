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
#include <cstdint>
#include <span>

namespace corvane::dsp {

// Two frames transformed side by side, element by element (the two channels of a stereo block):
// each lane gives exactly what the float transform gives its frame.
using StereoSample = float __attribute__((vector_size(8)));

// Frame of n real samples in, its halfcomplex spectrum out. sine[k] = sin(2 pi k / n) and
// cosine[k] = cos(2 pi k / n), k = 0 .. n - 1 (only k below 3n/8 is read).
void RealFFTForward(float* frame, int n, const float* sine, const float* cosine) noexcept;
// Halfcomplex spectrum in, n real samples (divided by n) out; the same tables.
void RealFFTInverse(float* frame, int n, const float* sine, const float* cosine) noexcept;

// The same, with the bit-reversal permutation given as its swaps (pairs of 0-based element
// indices, as BitReversalSwaps lists them) instead of found element by element.
void RealFFTForward(float* frame, int n, const float* sine, const float* cosine,
                    std::span<const std::uint16_t> swaps) noexcept;
void RealFFTInverse(float* frame, int n, const float* sine, const float* cosine,
                    std::span<const std::uint16_t> swaps) noexcept;

void RealFFTForward(StereoSample* frames, int n, const float* sine, const float* cosine,
                    std::span<const std::uint16_t> swaps) noexcept;
void RealFFTInverse(StereoSample* frames, int n, const float* sine, const float* cosine,
                    std::span<const std::uint16_t> swaps) noexcept;

// Fills the twiddle tables of length n: sin and cos of k x (2 pi / n), the angle in double.
void FillTwiddleTables(float* sine, float* cosine, int n) noexcept;

// The element pairs that the bit-reversal permutation of n exchanges, i before j, in the order
// the element-by-element walk meets them: (n - 2^ceil(log2(n) / 2)) / 2 pairs.
constexpr int BitReversalSwapCount(int n) {
    int bits = 0;
    while ((1 << bits) < n) ++bits;
    return (n - (1 << ((bits + 1) / 2))) / 2;
}

template <int kN>
constexpr std::array<std::uint16_t, 2 * BitReversalSwapCount(kN)> BitReversalSwaps() {
    std::array<std::uint16_t, 2 * BitReversalSwapCount(kN)> swaps{};
    int count = 0;
    int j = 1;
    for (int i = 1; i < kN; ++i) {
        if (i < j) {
            swaps[count++] = static_cast<std::uint16_t>(i - 1);
            swaps[count++] = static_cast<std::uint16_t>(j - 1);
        }
        int k = kN / 2;
        while (k < j) {
            j -= k;
            k /= 2;
        }
        j += k;
    }
    return swaps;
}

// The transform of one length with its tables, built once.
template <int kN>
class SplitRadixRealFft {
    static_assert(kN >= 4 && (kN & (kN - 1)) == 0 && kN <= 65536, "a power of two from 4 to 65536");

  public:
    static constexpr int kLength = kN;

    SplitRadixRealFft() noexcept { FillTwiddleTables(sine_.data(), cosine_.data(), kN); }

    void Forward(float* frame) const noexcept {
        RealFFTForward(frame, kN, sine_.data(), cosine_.data(), kSwaps);
    }
    void Inverse(float* frame) const noexcept {
        RealFFTInverse(frame, kN, sine_.data(), cosine_.data(), kSwaps);
    }
    void Forward(StereoSample* frames) const noexcept {
        RealFFTForward(frames, kN, sine_.data(), cosine_.data(), kSwaps);
    }
    void Inverse(StereoSample* frames) const noexcept {
        RealFFTInverse(frames, kN, sine_.data(), cosine_.data(), kSwaps);
    }

  private:
    static constexpr std::array kSwaps = BitReversalSwaps<kN>();

    std::array<float, kN> sine_;
    std::array<float, kN> cosine_;
};

}  // namespace corvane::dsp
