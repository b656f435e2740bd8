// What the dynamics plug-ins' meter and state getters read before any audio: the reset values
// (envelope 0, gain 1, mean square 0), as the pages show them when they open.
#include <limits>

#include "effect_fixture.h"
#include "effects/dynamics/compressor/compressor_traits.h"
#include "effects/dynamics/limiter/limiter_traits.h"
#include "effects/dynamics/squelch/squelch_traits.h"

namespace {

using CompressorReadingsTest = EffectFilterTest<CompressorTraits>;
using LimiterReadingsTest = EffectFilterTest<LimiterTraits>;
using SquelchReadingsTest = EffectFilterTest<SquelchTraits>;

TEST_F(CompressorReadingsTest, EnvelopeZeroReadsMinusInfinityAndGainOneNoAttenuation) {
    float input = 0, attenuation = 0;
    int state = -1;
    EXPECT_EQ(S_OK, params->GetInputLevel(&input));
    EXPECT_EQ(S_OK, params->GetAttenuation(&attenuation));
    EXPECT_EQ(S_OK, params->GetCompState(&state));
    EXPECT_EQ(-std::numeric_limits<float>::infinity(), input);
    EXPECT_EQ(40.0f, attenuation);
    EXPECT_EQ(0, state);
}

TEST_F(LimiterReadingsTest, EnvelopeZeroReadsTheFloorAndGainOneSitsBelowVOverC) {
    // Ceiling -9 dB, Volume -2.5 dB: gain 1 is 6.5 dB below V / C.
    params->SetCeiling(-9.0f);
    params->SetVolume(-2.5f);
    int input = -1, attenuation = -1, state = -1;
    EXPECT_EQ(S_OK, params->GetInputLevel(&input));
    EXPECT_EQ(S_OK, params->GetAttenuation(&attenuation));
    EXPECT_EQ(S_OK, params->GetLimState(&state));
    EXPECT_EQ(0, input);
    EXPECT_EQ(34, attenuation);
    EXPECT_EQ(0, state);
}

TEST_F(SquelchReadingsTest, MeanSquareZeroReadsTheFloorAndTheGateIsOpen) {
    int input = 0, state = -1;
    EXPECT_EQ(S_OK, params->GetInputLevel(&input));
    EXPECT_EQ(S_OK, params->GetGateState(&state));
    EXPECT_EQ(-100, input);
    EXPECT_EQ(0, state);
}

}  // namespace
