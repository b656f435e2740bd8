#include "dynamics_meters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace corvane::dynamics {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// One row per published value: the compressor's float readings, the limiter's input and
// attenuation (C = V = 1) and the gate's input reading.
TEST(DynamicsMeters, ReadingsOverEnvelopeGainAndMeanSquare) {
    struct Row {
        float value;
        float compressor;
        int limiterInput, limiterAttenuation, gate;
    };
    const Row rows[] = {
        {0.0f, -kInf, 0, 0, -100},   {1e-30f, -560.0f, 0, 0, -100}, {1.0f, 40.0f, 40, 40, 0},
        {4.0f, 52.0412f, 52, 52, 6}, {kNaN, kNaN, 0, 0, -100},      {kInf, kInf, 1040, 1040, 1000},
    };
    for (const Row& r : rows) {
        const float compressor = DecibelsAbove40(r.value);
        if (std::isnan(r.compressor)) {
            EXPECT_TRUE(std::isnan(compressor));
        } else {
            EXPECT_FLOAT_EQ(compressor, r.compressor) << r.value;
        }
        EXPECT_EQ(LimiterInputReading(r.value), r.limiterInput) << r.value;
        EXPECT_EQ(LimiterAttenuationReading(1.0f, r.value, 1.0f), r.limiterAttenuation) << r.value;
        EXPECT_EQ(GateInputReading(r.value), r.gate) << r.value;
    }
}

TEST(DynamicsMeters, ReadingsTruncateTowardZero) {
    EXPECT_EQ(GateInputReading(1e-5f), -50);
    EXPECT_EQ(GateInputReading(0.9f), 0);     // -0.46 dB
    EXPECT_EQ(LimiterInputReading(0.5), 34);  // -6.02 dB gives -6
    // Ceiling -10 dB, gain V/C: no attenuation; a volume of 0 reads above the bar, not UB.
    EXPECT_EQ(LimiterAttenuationReading(0.31622776f, 1.0f / 0.31622776f, 1.0f), 40);
    EXPECT_EQ(LimiterAttenuationReading(1.0f, 1.0f, 0.0f), 1040);
}

}  // namespace
}  // namespace corvane::dynamics
