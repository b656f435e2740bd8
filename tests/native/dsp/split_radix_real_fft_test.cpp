/*
 * Holds an in-place real FFT on float frames to three yardsticks: spectra known in closed form,
 * direct sums in long double, and its own inverse. Spectra are in halfcomplex order, with the real
 * part of bin k at index k for k = 0 .. n / 2 and the imaginary part at n - k. Forward and Inverse
 * copy the frame, build the twiddle tables and run the free functions between canaries. The class
 * template's methods work on the caller's buffer and are compared with those results bit for bit.
 */
#include "dsp/split_radix_real_fft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

namespace corvane::dsp {
namespace {

// Samples lie within [-1, 1] and a frame has at most 4096 of them, so no sample, spectrum value or
// inverse here comes near this magnitude, and a stray write shows as a difference.
constexpr float kCanary = -12345.0f;

// A linear congruential generator on unsigned arithmetic, which wraps modulo 2^32 by definition,
// so a seed gives the same frame on every run.
std::vector<float> RandomFrame(int n, std::uint32_t seed) {
    std::vector<float> out(n);
    for (auto& v : out) {
        seed = seed * 1664525u + 1013904223u;
        // Read as signed, the word spans -2^31 .. 2^31 - 1, and the division maps that to [-1, 1];
        // the upper end is reached because the largest integers round up to 2^31 as floats.
        v = static_cast<float>(static_cast<std::int32_t>(seed)) / 2147483648.0f;
    }
    return out;
}

// cos and sin of 2 pi m / n, m = 0 .. n - 1, in long double: the direct sums below index them
// by (k t) mod n.
struct UnitCircle {
    explicit UnitCircle(int n) : cosine(n), sine(n) {
        for (int m = 0; m < n; ++m) {
            const long double angle = 2.0L * std::numbers::pi_v<long double> * m / n;
            cosine[m] = std::cos(angle);
            sine[m] = std::sin(angle);
        }
    }
    std::vector<long double> cosine, sine;
};

// The spectrum in halfcomplex layout by the defining sum.
std::vector<double> DirectDft(const std::vector<float>& frame) {
    const int n = static_cast<int>(frame.size());
    const UnitCircle circle(n);
    std::vector<double> out(n);
    for (int k = 0; k <= n / 2; ++k) {
        long double re = 0, im = 0;
        for (int t = 0; t < n; ++t) {
            // The angle repeats every n steps, so the product is reduced as an exact integer
            // before the lookup: n = 8, k = 3, t = 5 gives 15 mod 8 = 7.
            const int m = static_cast<int>((static_cast<long>(k) * t) % n);
            re += frame[t] * circle.cosine[m];
            // The minus sign fixes the forward convention exp(-i angle), under which a sine has a
            // negative imaginary part.
            im -= frame[t] * circle.sine[m];
        }
        out[k] = static_cast<double>(re);
        // Bins 0 and n / 2 of a real frame have no imaginary part. Storing one would write past
        // the end for k = 0 and over the real part for k = n / 2.
        if (k != 0 && k != n / 2) out[n - k] = static_cast<double>(im);
    }
    return out;
}

// The frame of a halfcomplex spectrum by the defining sum, divided by n.
std::vector<double> DirectInverseDft(const std::vector<float>& spectrum) {
    const int n = static_cast<int>(spectrum.size());
    const UnitCircle circle(n);
    std::vector<double> out(n);
    for (int t = 0; t < n; ++t) {
        // Bins 0 and n / 2 occur once in the full spectrum, so they are added undoubled; the
        // cosine of bin n / 2 is +1 at even t and -1 at odd t.
        long double sum = spectrum[0] + spectrum[n / 2] * ((t % 2 == 0) ? 1.0L : -1.0L);
        for (int k = 1; k < n / 2; ++k) {
            const int m = static_cast<int>((static_cast<long>(k) * t) % n);
            // Bin k and its conjugate at n - k add up to twice the real part of their product with
            // exp(i angle), hence the factor 2 and the minus before the imaginary part.
            sum += 2.0L * (spectrum[k] * circle.cosine[m] - spectrum[n - k] * circle.sine[m]);
        }
        out[t] = static_cast<double>(sum / n);
    }
    return out;
}

// Runs transform on the frame inside a buffer with a canary on either side.
std::vector<float> Transformed(
    std::vector<float> frame,
    const std::function<void(float*, int, const float*, const float*)>& transform) {
    const int n = static_cast<int>(frame.size());
    std::vector<float> sine(n), cosine(n);
    FillTwiddleTables(sine.data(), cosine.data(), n);
    // The frame starts at index 1, which leaves one canary before it and one after it.
    std::vector<float> guarded(n + 2, kCanary);
    std::copy(frame.begin(), frame.end(), guarded.begin() + 1);
    transform(guarded.data() + 1, n, sine.data(), cosine.data());
    EXPECT_EQ(guarded.front(), kCanary);
    EXPECT_EQ(guarded.back(), kCanary);
    return {guarded.begin() + 1, guarded.end() - 1};
}

std::vector<float> Forward(std::vector<float> frame) {
    return Transformed(std::move(frame), [](float* x, int n, const float* s, const float* c) {
        RealFFTForward(x, n, s, c);
    });
}

std::vector<float> Inverse(std::vector<float> frame) {
    return Transformed(std::move(frame), [](float* x, int n, const float* s, const float* c) {
        RealFFTInverse(x, n, s, c);
    });
}

TEST(SplitRadixRealFft, LandmarkSpectraAt2048) {
    constexpr int kN = 2048;
    struct Row {
        const char* name;
        std::function<float(int)> sample;
        // Expected element values; every other element is expected 0.
        std::function<float(int)> expected;
        // 0 asks for exact equality, for the frames made of 0 and +-1. The sinusoids are already
        // rounded to float as samples and get 2e-5 x 1024, about 0.02.
        float tolerance;
    };
    // Five whole cycles fit the frame, so a sinusoid falls into bin 5 alone with height n / 2 =
    // 1024: the cosine at index 5, the sine at 2048 - 5 = 2043 with a negative sign.
    const double w = 2.0 * std::numbers::pi * 5.0 / kN;
    const Row rows[] = {
        {"impulse", [](int t) { return t == 0 ? 1.0f : 0.0f; },
         [](int k) { return k <= 1024 ? 1.0f : 0.0f; }, 0.0f},
        {"ones", [](int) { return 1.0f; }, [](int k) { return k == 0 ? 2048.0f : 0.0f; }, 0.0f},
        {"alternating", [](int t) { return t % 2 == 0 ? 1.0f : -1.0f; },
         [](int k) { return k == 1024 ? 2048.0f : 0.0f; }, 0.0f},
        {"cos 5", [w](int t) { return static_cast<float>(std::cos(w * t)); },
         [](int k) { return k == 5 ? 1024.0f : 0.0f; }, 2e-5f * 1024},
        {"sin 5", [w](int t) { return static_cast<float>(std::sin(w * t)); },
         [](int k) { return k == 2043 ? -1024.0f : 0.0f; }, 2e-5f * 1024},
    };
    for (const auto& row : rows) {
        std::vector<float> frame(kN);
        for (int t = 0; t < kN; ++t) frame[t] = row.sample(t);
        const std::vector<float> spectrum = Forward(frame);
        for (int k = 0; k < kN; ++k) {
            if (row.tolerance == 0.0f) {
                ASSERT_EQ(spectrum[k], row.expected(k)) << row.name << " element " << k;
            } else {
                ASSERT_NEAR(spectrum[k], row.expected(k), row.tolerance)
                    << row.name << " element " << k;
            }
        }
    }
}

TEST(SplitRadixRealFft, ForwardMatchesTheDirectSumAtEveryLength) {
    for (int n = 4; n <= 4096; n *= 2) {
        const std::vector<float> frame = RandomFrame(n, static_cast<std::uint32_t>(n));
        const std::vector<double> reference = DirectDft(frame);
        const std::vector<float> spectrum = Forward(frame);
        // Rounding grows with the number of stages and with sqrt(n), the size of a random bin.
        const double tolerance = 4e-8 * std::log2(n) * std::sqrt(n);
        for (int k = 0; k < n; ++k) {
            ASSERT_NEAR(spectrum[k], reference[k], tolerance) << "n " << n << " element " << k;
        }
    }
}

TEST(SplitRadixRealFft, InverseMatchesTheDirectSumAtEveryLength) {
    for (int n = 4; n <= 4096; n *= 2) {
        // Any n real numbers form a valid halfcomplex spectrum, so random values serve here too.
        const std::vector<float> spectrum = RandomFrame(n, static_cast<std::uint32_t>(3 * n));
        const std::vector<double> reference = DirectInverseDft(spectrum);
        const std::vector<float> frame = Inverse(spectrum);
        // The division by n turns the sqrt(n) growth into 1 / sqrt(n): 1.5e-7 at n = 4, about
        // 2.8e-8 at n = 4096.
        const double tolerance = 1.5e-7 * std::log2(n) / std::sqrt(n);
        for (int t = 0; t < n; ++t) {
            ASSERT_NEAR(frame[t], reference[t], tolerance) << "n " << n << " sample " << t;
        }
    }
}

TEST(SplitRadixRealFft, InverseUndoesForward) {
    for (int n = 4; n <= 4096; n *= 2) {
        const std::vector<float> frame = RandomFrame(n, 99u + n);
        // The inverse already divides by n, so the round trip needs no scaling.
        const std::vector<float> back = Inverse(Forward(frame));
        for (int t = 0; t < n; ++t) {
            ASSERT_NEAR(back[t], frame[t], 4e-7) << "n " << n << " sample " << t;
        }
    }
}

TEST(SplitRadixRealFft, LengthsThatAreNoPowerOfTwoLeaveTheFrame) {
    // 1 and 2 are powers of two but too short for the transform, and are held to the same rule.
    for (const int n : {0, 1, 2, 3, 6, 12, 1000}) {
        // At least one element, so that n = 0 also has a sample that could be seen to change.
        std::vector<float> frame = RandomFrame(std::max(n, 1), 5);
        const std::vector<float> before = frame;
        std::vector<float> table(std::max(n, 1));
        RealFFTForward(frame.data(), n, table.data(), table.data());
        RealFFTInverse(frame.data(), n, table.data(), table.data());
        EXPECT_EQ(frame, before) << n;
    }
}

// The class's tables, its swap list among them, give the element-by-element transform.
TEST(SplitRadixRealFft, ClassUsesItsOwnTables) {
    const SplitRadixRealFft<1024> fft;
    std::vector<float> frame = RandomFrame(1024, 42);
    const std::vector<float> expected = Forward(frame);
    fft.Forward(frame.data());
    EXPECT_EQ(frame, expected);
    fft.Inverse(frame.data());
    EXPECT_EQ(frame, Inverse(expected));
}

TEST(SplitRadixRealFft, StereoLanesEqualTheFloatTransforms) {
    const SplitRadixRealFft<1024> fft;
    std::vector<float> left = RandomFrame(1024, 7), right = RandomFrame(1024, 8);
    std::vector<StereoSample> both(1024);
    // The lanes are copied before the float transforms overwrite left and right.
    for (int i = 0; i < 1024; ++i) both[i] = StereoSample{left[i], right[i]};
    fft.Forward(left.data());
    fft.Forward(right.data());
    fft.Forward(both.data());
    for (int i = 0; i < 1024; ++i) {
        ASSERT_EQ(both[i][0], left[i]) << i;
        ASSERT_EQ(both[i][1], right[i]) << i;
    }
    fft.Inverse(left.data());
    fft.Inverse(right.data());
    fft.Inverse(both.data());
    for (int i = 0; i < 1024; ++i) {
        ASSERT_EQ(both[i][0], left[i]) << i;
        ASSERT_EQ(both[i][1], right[i]) << i;
    }
}

}  // namespace
}  // namespace corvane::dsp
