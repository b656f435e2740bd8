/*
 * Checks the odd-symmetric filter taps and the overlap-add convolver that applies them. The first
 * test pins the taps by value and symmetry. The second runs noise through the convolver sample by
 * sample, transforms whichever block has just filled, and compares the stored output with a plain
 * double-precision sum over the same taps. That sum carries the convolver's delay of 1024 samples.
 */
#include "dsp/hilbert_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "dsp/overlap_add_convolver.h"

namespace corvane::dsp {
namespace {

TEST(HilbertKernel, OddTapsAroundTheCentreAndZeroEvenOnes) {
    const auto taps = HilbertTaps();
    EXPECT_EQ(taps[kHilbertCentre], 0.0f);
    // -+2 / pi times the window, just below 1 beside its middle.
    EXPECT_NEAR(taps[kHilbertCentre - 1], -0.6366, 1e-4);
    EXPECT_NEAR(taps[kHilbertCentre + 1], 0.6366, 1e-4);
    for (int q = 0; q < kHilbertTaps; ++q) {
        if ((q - kHilbertCentre) % 2 == 0) {
            EXPECT_EQ(taps[q], 0.0f) << q;
        }
        // Tap q mirrors tap 2 * kHilbertCentre - q with the opposite sign. Index 0 is skipped
        // because its partner would be 2 * kHilbertCentre.
        if (q > 0) {
            EXPECT_EQ(taps[q], -taps[2 * kHilbertCentre - q]) << q;
        }
    }
    // The outer taps lie on the window's 0.05 pedestal.
    EXPECT_NEAR(taps[1], 2.0 / (std::numbers::pi * -255) * 0.05, 1e-6);
}

TEST(OverlapAddConvolver, BlockConvolutionEqualsTheDirectFir) {
    const HilbertFft fft;
    const HilbertKernel kernel(fft);
    const auto taps = HilbertTaps();
    ConvolverBlocks blocks{};
    OverlapAddConvolver convolver;
    std::vector<float> input(4000), output(4000);
    std::uint32_t seed = 3;
    for (auto& v : input) {
        seed = seed * 1664525u + 1013904223u;
        // Reading the unsigned seed as signed and dividing by 2^31 gives repeatable noise between
        // -1 and 1.
        v = static_cast<float>(static_cast<std::int32_t>(seed)) / 2147483648.0f;
    }
    for (size_t t = 0; t < input.size(); ++t) {
        // The order matters: read the output due now, store the new input, then advance. A block
        // reported as completed is convolved in the same pass, before the next Read.
        output[t] = convolver.Read(blocks);
        convolver.Write(blocks, input[t]);
        switch (convolver.Advance()) {
            case OverlapAddConvolver::Completed::kA:
                ConvolveBlock(blocks.a.data(), kernel, fft);
                break;
            case OverlapAddConvolver::Completed::kB:
                ConvolveBlock(blocks.b.data(), kernel, fft);
                break;
            case OverlapAddConvolver::Completed::kNone:
                break;
        }
    }
    // H(t) = sum over q of tap[q] x(t - 1024 - q).
    for (long t = 0; t < static_cast<long>(input.size()); ++t) {
        double direct = 0;
        for (int q = 0; q < kHilbertTaps; ++q) {
            const long i = t - 1024 - q;
            // Input before the first sample counts as silence, so the first 1024 outputs are
            // expected to be 0.
            if (i >= 0) direct += taps[q] * input[i];
        }
        ASSERT_NEAR(output[t], direct, 2e-5) << t;
    }
}

}  // namespace
}  // namespace corvane::dsp
