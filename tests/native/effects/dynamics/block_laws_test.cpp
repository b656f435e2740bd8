// Steady states of the compressor's and the limiter's block laws on a square wave, whose every
// block peak is its amplitude.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "compressor_dsp.h"
#include "dynamics_test_support.h"
#include "limiter_dsp.h"

namespace corvane {
namespace {

struct SteadyState {
    std::string name;
    float amplitude;
    double peakOut;
    int state;
};

template <class Effect>
void ExpectSteadyState(Effect& effect, const SteadyState& row) {
    for (const int channels : {1, 2}) {
        effect.Reset();
        std::vector<float> x = test::Square(44100, channels, row.amplitude);
        test::ProcessFloat(effect, x, channels);
        EXPECT_NEAR(test::PeakFrom(x, channels, 30000), row.peakOut, 2e-6 * row.peakOut + 1e-7)
            << row.name << " channels " << channels;
        EXPECT_EQ(effect.published().state.Load(), row.state) << row.name;
    }
}

TEST(BlockLaws, CompressorSteadyStates) {
    // Threshold -20 dB, Ratio 10, Attack and Release 0: above the threshold the output envelope
    // is 0.1 x (envelope / 0.1)^(1/10).
    auto c = std::make_unique<compressor::CompressorDsp>();
    c->controls().SetThreshold(-20.0f);
    c->controls().SetRatio(10.0f);
    c->controls().SetAttack(0.0f);
    c->controls().SetRelease(0.0f);
    const SteadyState rows[] = {
        {"full scale", 1.0f, 0.12589254, 2},
        {"-10 dB", 0.31622777f, 0.11220185, 2},
        {"below the threshold", 0.05f, 0.05, 0},
        {"at the threshold", 0.1f, 0.1, 0},
    };
    for (const SteadyState& row : rows) ExpectSteadyState(*c, row);
    // Make-up gain after the stage: +6 dB.
    c->controls().SetGain(6.0f);
    ExpectSteadyState(*c, {"make-up", 1.0f, 0.12589254 * 1.9952623, 2});
}

TEST(BlockLaws, LimiterSteadyStates) {
    // Ceiling -10 dB, Volume 0 dB: quiet blocks +10 dB, louder peaks at the volume.
    auto l = std::make_unique<limiter::LimiterDsp>();
    l->controls().SetCeiling(-10.0f);
    l->controls().SetVolume(0.0f);
    l->controls().SetRelease(0.0f);
    const SteadyState rows[] = {
        {"quiet", 0.1f, 0.31622777, 0},
        {"at the ceiling", 0.31622777f, 1.0, 0},
        {"loud", 0.5f, 1.0, 1},
        {"full scale", 1.0f, 1.0, 1},
    };
    for (const SteadyState& row : rows) ExpectSteadyState(*l, row);
    l->controls().SetVolume(-6.0f);
    ExpectSteadyState(*l, {"volume -6 dB", 1.0f, 0.50118723, 1});
}

}  // namespace
}  // namespace corvane
