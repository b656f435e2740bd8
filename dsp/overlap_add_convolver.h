// A block convolution with a kernel of up to 512 taps through 1024-point real FFTs: each channel
// has two blocks, A and B, filled 512 frames out of step. A block takes 512 inputs, then 512
// zeros, and is then convolved in place (forward, product with the kernel's spectrum, inverse):
// its circular convolution equals the linear one. Over the next 1024 frames it is read back
// while the other block supplies the overlapping half, so the sum of the two read positions is
// sum over q of tap[q] x(t - 1024 - q). The positions are shared by every channel; a stereo
// pair's blocks hold both channels side by side (StereoSample) and are convolved together.
#pragma once

#include <array>

#include "dsp/hilbert_kernel.h"

namespace corvane::dsp {

inline constexpr int kConvolverBlock = kHilbertFftLength;
inline constexpr int kConvolverHalf = kConvolverBlock / 2;

template <class Sample>
struct ConvolverBlocksOf {
    std::array<Sample, kConvolverBlock> a;
    std::array<Sample, kConvolverBlock> b;
};
using ConvolverBlocks = ConvolverBlocksOf<float>;
using StereoConvolverBlocks = ConvolverBlocksOf<StereoSample>;

// Multiplies a halfcomplex spectrum (or a pair of them, lane by lane) by another, bin by bin (DC
// and Nyquist are real).
void MultiplyHalfcomplex(float* spectrum, const float* by, int n) noexcept;
void MultiplyHalfcomplex(StereoSample* spectra, const float* by, int n) noexcept;

class OverlapAddConvolver {
  public:
    enum class Completed { kNone, kA, kB };

    // Both positions to their start: A half a block ahead.
    void Rewind() noexcept {
        positionA_ = kConvolverHalf;
        positionB_ = 0;
    }

    // This frame's convolution result of one channel.
    float Read(const ConvolverBlocks& blocks) const noexcept {
        return blocks.a[positionA_] + blocks.b[positionB_];
    }
    float Read(const StereoConvolverBlocks& blocks, int lane) const noexcept {
        return blocks.a[positionA_][lane] + blocks.b[positionB_][lane];
    }
    // This frame's input of one channel, into the block filling its first half; the other
    // block's place becomes a padding zero.
    void Write(ConvolverBlocks& blocks, float x) const noexcept {
        const bool intoA = positionA_ < kConvolverHalf;
        blocks.a[positionA_] = intoA ? x : 0.0f;
        blocks.b[positionB_] = intoA ? 0.0f : x;
    }
    void Write(StereoConvolverBlocks& blocks, int lane, float x) const noexcept {
        const bool intoA = positionA_ < kConvolverHalf;
        blocks.a[positionA_][lane] = intoA ? x : 0.0f;
        blocks.b[positionB_][lane] = intoA ? 0.0f : x;
    }
    // Moves on a frame; names the block whose every channel must now be convolved.
    Completed Advance() noexcept {
        ++positionA_;
        ++positionB_;
        // 512 apart, the two never complete in the same frame.
        if (positionA_ == kConvolverBlock) {
            positionA_ = 0;
            return Completed::kA;
        }
        if (positionB_ == kConvolverBlock) {
            positionB_ = 0;
            return Completed::kB;
        }
        return Completed::kNone;
    }

    int positionA() const noexcept { return positionA_; }
    int positionB() const noexcept { return positionB_; }

  private:
    int positionA_ = kConvolverHalf;
    int positionB_ = 0;
};

// Replaces a filled block (or a stereo pair's) by its convolution with the kernel.
void ConvolveBlock(float* block, const HilbertKernel& kernel, const HilbertFft& fft) noexcept;
void ConvolveBlock(StereoSample* block, const HilbertKernel& kernel,
                   const HilbertFft& fft) noexcept;

}  // namespace corvane::dsp
