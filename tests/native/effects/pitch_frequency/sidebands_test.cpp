/*
 * Checks a ring modulator whose carrier and LFO step through a table at 1024 places per cycle.
 * WrapRingPhase keeps a phase within 0 to 1023 and RingOscillatorValue reads the table there; the
 * effect tests watch phases and increments through state(). The LFO scales the carrier's step, and
 * Mix sets the carrier's share in the output. Controls glide and the Sidebands helper does not
 * wait for them, so tests of exact values call Settle before they measure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "sidebands_dsp.h"
#include "test_support.h"

namespace corvane::sidebands {
namespace {

using test::RunBuffer;

std::unique_ptr<SidebandsDsp> Sidebands(float frequency, float mix, float rate, float depth,
                                        int sampleRate = 44100) {
    auto effect = std::make_unique<SidebandsDsp>();
    effect->controls().SetFrequency(frequency);
    effect->controls().SetMix(mix);
    effect->controls().SetLFORate(rate);
    effect->controls().SetLFODepth(depth);
    effect->Prepare(sampleRate);
    return effect;
}

// Runs silence until every glide has settled.
void Settle(SidebandsDsp& effect) {
    // About 0.45 s of mono audio at 44100 Hz. The phases may move meanwhile, so tests read them
    // afterwards instead of assuming 0.
    std::vector<float> silence(20000);
    RunBuffer(effect, silence, 1);
}

TEST(Sidebands, OscillatorValueAndWrap) {
    const RingTable table;
    // Place 1023 closes the cycle and reads the same value as place 0.
    EXPECT_EQ(RingOscillatorValue(table, 1023.0f), table[0]);
    EXPECT_EQ(RingOscillatorValue(table, 0.0f), table[0]);
    EXPECT_EQ(RingOscillatorValue(table, 256.0f), table[256]);
    // The largest float below 1023 still interpolates: f is just under 1, so the result lies right
    // beside table[1023].
    const float below = std::nextafter(1023.0f, 0.0f);
    const float f = below - 1022.0f;
    EXPECT_EQ(RingOscillatorValue(table, below), table[1022] + f * (table[1023] - table[1022]));

    struct Row {
        float phase;
        float wrapped;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Both ends belong to the range: 2046 comes down to 1023, not 0, while -2046 goes up to 0.
    // 2560 loses 1023 twice and leaves 514. At 1e12 neighbouring floats are 65536 apart, so
    // subtracting 1023 at a time would change nothing; the remainder has to come from fmod.
    const Row rows[] = {
        {2560.0f, 514.0f},
        {2046.0f, 1023.0f},
        {1023.0f, 1023.0f},
        {-5.0f, 1018.0f},
        {-2046.0f, 0.0f},
        {1e12f, std::fmod(1e12f, 1023.0f)},
        {-1e12f, 1023.0f - std::fmod(1e12f, 1023.0f)},
        {inf, 0.0f},
        {-inf, 0.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const auto& row : rows) EXPECT_EQ(WrapRingPhase(row.phase), row.wrapped) << row.phase;
}

TEST(Sidebands, MixZeroPassesTheInput) {
    auto effect = Sidebands(3000.0f, 0.0f, 5.0f, 50.0f);
    // Mix has to arrive at exactly 0 first, since a leftover share of the carrier would break the
    // exact comparison.
    Settle(*effect);
    const std::vector<float> input = test::Sine(3000, 440.0, 44100, 0.7);
    std::vector<float> buffer = test::Interleave(input, input);
    // The input plus the denormal offset, whatever the carrier does.
    std::vector<float> expected = buffer;
    for (float& v : expected) v = static_cast<float>(v + dsp::kDefaultDenormalOffset);
    RunBuffer(*effect, buffer);
    EXPECT_EQ(buffer, expected);
}

TEST(Sidebands, IncrementsAtRest) {
    auto effect = Sidebands(200.0f, 50.0f, 2.0f, 0.0f);
    Settle(*effect);
    // A step is 1024 x frequency / sample rate: 1024 x 200 / 44100 = 4.64399 places per frame, so
    // the 100 frames below advance the carrier by 464.399.
    EXPECT_NEAR(effect->state().carrierIncrement, 4.64399f, 1e-5f);
    EXPECT_NEAR(effect->state().lfoIncrement, 1024.0f * 2.0f / 44100.0f, 1e-6f);
    // Depth 0: the LFO stands still while the carrier runs at its base step.
    const float lfoPhase = effect->state().lfoPhase;
    const float carrierPhase = effect->state().carrierPhase;
    std::vector<float> buffer(100);
    RunBuffer(*effect, buffer, 1);
    EXPECT_EQ(effect->state().lfoPhase, lfoPhase);
    EXPECT_NEAR(effect->state().carrierPhase, WrapRingPhase(carrierPhase + 464.399f), 1e-2f);
}

TEST(Sidebands, FullDepthAtTheLfoTroughHaltsTheCarrier) {
    // At 102400 Hz an LFORate of 76800 steps the LFO exactly 768 places, onto t[768] = -1.
    auto effect = Sidebands(1000.0f, 100.0f, 76800.0f, 100.0f, 102400);
    Settle(*effect);
    // The phase expected after the next frame, 768, is one step from the start of the cycle, so
    // the LFO has to begin there and not where Settle left it.
    effect->controls().SetLFODepth(100.0f);
    std::vector<float> frame(1);
    RunBuffer(*effect, frame, 1);
    ASSERT_EQ(effect->state().lfoPhase, 768.0f);
    const float carrierPhase = effect->state().carrierPhase;
    // This frame uses the LFO value at the phase the previous one reached. With -1 at depth 100
    // the carrier step is scaled by 1 - 1 = 0.
    RunBuffer(*effect, frame, 1);
    EXPECT_EQ(effect->state().carrierPhase, carrierPhase);
}

TEST(Sidebands, ExtremeFrequenciesFinish) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const float frequency :
         {1e12f, 1e9f, std::numeric_limits<float>::infinity(), nan, -1e12f, 3.4e38f}) {
        // One extreme value drives carrier and LFO together, with a depth above 100 and a low
        // sample rate that makes the steps longer. 3.4e38 x 1024 no longer fits a float.
        auto effect = Sidebands(frequency, 100.0f, frequency, 250.0f, 8000);
        std::vector<float> buffer = test::Sine(4000, 300.0, 8000, 0.5);
        RunBuffer(*effect, buffer, 1);
        for (const float y : buffer) ASSERT_TRUE(std::isfinite(y)) << frequency;
        EXPECT_GE(effect->state().carrierPhase, 0.0f) << frequency;
        EXPECT_LE(effect->state().carrierPhase, 1023.0f) << frequency;
        EXPECT_GE(effect->state().lfoPhase, 0.0f) << frequency;
        EXPECT_LE(effect->state().lfoPhase, 1023.0f) << frequency;
    }
}

TEST(Sidebands, EverySplitGivesTheSameOutput) {
    const std::vector<float> left = test::Sine(3000, 500.0, 44100, 0.5);
    const std::vector<float> right = test::Sine(3000, 1300.0, 44100, 0.4);
    // The new effect is not settled, so the splits also cut through running glides.
    test::ExpectSameOutputForEverySplit<std::int16_t>(
        test::Interleave(left, right), [] { return Sidebands(700.0f, 60.0f, 3.0f, 40.0f); },
        [](SidebandsDsp& effect, std::int16_t* data, long bytes) {
            effect.Process(data, bytes, dsp::PcmLayout{2, 2}, 1.0, 1.0);
        });
}

}  // namespace
}  // namespace corvane::sidebands
