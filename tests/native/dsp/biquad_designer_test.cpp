#include "dsp/biquad_designer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>

namespace corvane::dsp {
namespace {

TEST(BiquadDesigner, HighPassWorkedValues) {
    BiquadDesigner designer;
    designer.SetRate(44100.0f);
    const BiquadDesign a = designer.HighPass(5.0f, 0.7f);
    EXPECT_NEAR(a.b0, 0.9994470, 1e-7);
    EXPECT_NEAR(a.b1, -1.9988939, 1e-7);
    EXPECT_EQ(a.b2, a.b0);
    EXPECT_NEAR(a.a1, -1.9988936, 1e-7);
    EXPECT_NEAR(a.a2, 0.9988942, 1e-7);
    const BiquadDesign b = designer.HighPass(100.0f, 1.0f);
    EXPECT_NEAR(b.b0, 0.9925802, 1e-7);
    EXPECT_NEAR(b.b1, -1.9851605, 1e-7);
    EXPECT_NEAR(b.a1, -1.9850597, 1e-7);
    EXPECT_NEAR(b.a2, 0.9852612, 1e-7);
}

bool PolesInsideUnitCircle(const BiquadDesign& d) {
    const std::complex<double> disc = std::sqrt(std::complex<double>(d.a1 * d.a1 - 4 * d.a2));
    return std::abs((-d.a1 + disc) / 2.0) < 1.0 && std::abs((-d.a1 - disc) / 2.0) < 1.0;
}

// Cut-offs and Qs a stream or preset can carry (no page sends them) keep the filter stable:
// "half the rate" is a double pole at z = -1 and lies outside the unit circle at 8 and 32 kHz,
// Q or f at or below 0 give NaN or poles on the circle; minutes of noise stay bounded.
TEST(BiquadDesigner, StaysStableForAnyCutoffAndQ) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float hz, q, rate;
    };
    for (const Case k :
         {Case{30000, 2, 44100}, Case{22050, 1, 44100}, Case{5000, 1, 8000},
          Case{20000, 0.7f, 32000}, Case{0, 1, 44100}, Case{-5, 1, 44100}, Case{5, 0, 44100},
          Case{5, -1, 44100}, Case{nan, 1, 44100}, Case{5, nan, 44100}, Case{100, 1e9f, 44100}}) {
        BiquadDesigner designer;
        designer.SetRate(k.rate);
        const BiquadDesign d = designer.HighPass(k.hz, k.q);
        EXPECT_TRUE(PolesInsideUnitCircle(d)) << k.hz << " Hz, Q " << k.q << " at " << k.rate;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0, peak = 0;
        std::uint32_t seed = 7;
        for (long n = 0; n < 60L * 44100; ++n) {
            seed = seed * 1664525u + 1013904223u;
            const double x = static_cast<std::int32_t>(seed) * 4.6e-10;
            const double y = d.b0 * x + d.b1 * x1 + d.b2 * x2 - d.a1 * y1 - d.a2 * y2;
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            peak = std::fmax(peak, std::fabs(y));
        }
        EXPECT_LT(peak, 1e4) << k.hz << " Hz, Q " << k.q << " at " << k.rate;
    }
}

}  // namespace
}  // namespace corvane::dsp
