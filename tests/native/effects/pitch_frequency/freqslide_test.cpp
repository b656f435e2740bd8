/*
 * Drives a frequency shifter with impulses, sines and silence and compares the output with closed
 * formulas. The input passes a delayed Hilbert filter and is turned by a rotating carrier, which
 * phasor() exposes; base frequency and LFO set how fast it turns. Changed settings glide to their
 * targets, so tests that need an exact shift take their effect from Settled. Amplitude then
 * measures a single frequency in the output by correlating over one second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "dsp/hilbert_kernel.h"
#include "freqslide_dsp.h"
#include "test_support.h"

namespace corvane::freqslide {
namespace {

using test::RunBuffer;

constexpr int kRate = 44100;

// A shifter with these settings whose glide has settled, then reset (the glide stays).
std::unique_ptr<FreqslideDsp> Settled(float baseFreq, float lfoDepth = 0.0f, float lfoFreq = 0.0f,
                                      float feedback = 0.0f) {
    auto effect = std::make_unique<FreqslideDsp>();
    effect->controls().SetBaseFreq(baseFreq);
    effect->controls().SetLFODepth(lfoDepth);
    effect->controls().SetLFOFreq(lfoFreq);
    effect->controls().SetFeedback(feedback);
    effect->Prepare(kRate);
    // 45000 mono frames are just over one second at kRate. Setting a control after this point
    // would start a new glide.
    std::vector<float> silence(45 * 1000);
    RunBuffer(*effect, silence, 1);
    effect->Reset();
    return effect;
}

// Amplitude of the component at hz over a whole number of its cycles (one second).
double Amplitude(const std::vector<float>& x, long first, double hz) {
    double re = 0, im = 0;
    for (long i = 0; i < kRate; ++i) {
        // A sine of amplitude A sums to A x kRate / 2 here, hence the factor 2 / kRate at the end;
        // hypot drops the phase, so the start frame does not matter. x must hold first + kRate
        // samples, and hz must be whole, or other components no longer cancel out.
        const double a = 2.0 * std::numbers::pi * hz * i / kRate;
        re += x[first + i] * std::cos(a);
        im += x[first + i] * std::sin(a);
    }
    return 2.0 * std::hypot(re, im) / kRate;
}

TEST(Freqslide, AnImpulseComesOutAsTheKernelTaps) {
    auto effect = Settled(0.0f);
    std::vector<float> buffer(2048, 0.0f);
    buffer[0] = 1.0f;
    RunBuffer(*effect, buffer, 1);
    const std::array<float, dsp::kHilbertTaps> taps = dsp::HilbertTaps();
    // With base frequency 0 the carrier stands still and the Hilbert path alone is heard, after
    // 1024 frames of plain delay.
    for (int t = 0; t < 1024; ++t) ASSERT_NEAR(buffer[t], 0.0f, 1e-12f) << t;
    for (int t = 1024; t < 1024 + dsp::kHilbertTaps; ++t) {
        ASSERT_NEAR(buffer[t], taps[t - 1024], 2e-7f) << t;
    }
    // An ideal Hilbert kernel is 0 at its centre and 2 / (pi n) at an odd distance n, so the
    // direct neighbours are -0.6366 and 0.6366. The centre, 1024 + 256 = 1280, is also the delay
    // of the path.
    EXPECT_NEAR(buffer[1279], -0.6366f, 1e-4f);
    EXPECT_NEAR(buffer[1280], 0.0f, 1e-6f);
    EXPECT_NEAR(buffer[1281], 0.6366f, 1e-4f);
}

TEST(Freqslide, ShiftsUpAndDownKeepingTheAmplitude) {
    struct Row {
        float baseFreq;
        double inputHz;
    };
    const Row rows[] = {{100.0f, 1000.0}, {-100.0f, 1000.0}, {250.0f, 5000.0}, {-300.0f, 500.0}};
    for (const auto& row : rows) {
        auto effect = Settled(row.baseFreq);
        // The first 3000 frames let the delay and the filter fill; the second after them is
        // measured.
        std::vector<float> buffer = test::Sine(3000 + kRate, row.inputHz, kRate, 0.5);
        RunBuffer(*effect, buffer, 1);
        const double shifted = Amplitude(buffer, 3000, row.inputHz + row.baseFreq);
        const double image = Amplitude(buffer, 3000, row.inputHz - row.baseFreq);
        EXPECT_NEAR(shifted, 0.5, 0.01) << row.baseFreq << " at " << row.inputHz;
        // 60 dB is a factor of 1000: for 1000 Hz shifted by 100, the part at 1100 Hz is near 0.5
        // and the image at 900 Hz must stay under about 0.0005. Plain multiplication by a carrier
        // would make both equally loud.
        EXPECT_GT(20.0 * std::log10(shifted / image), 60.0)
            << row.baseFreq << " at " << row.inputHz;
    }
}

TEST(Freqslide, BaseFreqZeroTurnsACosineIntoASine1280FramesLate) {
    auto effect = Settled(0.0f);
    const double w = 2.0 * std::numbers::pi * 1000.0 / kRate;
    std::vector<float> buffer(8000);
    for (size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = static_cast<float>(0.5 * std::cos(w * i));
    RunBuffer(*effect, buffer, 1);
    // By frame 2600 the filter no longer reaches back into the silence before the cosine began.
    for (long t = 2600; t < 8000; ++t) {
        ASSERT_NEAR(buffer[t], 0.5 * std::sin(w * (t - kPathDelay)), 2e-3) << t;
    }
}

TEST(Freqslide, FreshFilterTurnsItsCarrierAtHalfAHertz) {
    FreqslideDsp effect;
    effect.Prepare(kRate);
    std::vector<float> silence(kRate);
    RunBuffer(effect, silence, 1);
    // Half a turn in a second; the 1 Hz swing of the 0.001 Hz LFO adds about 0.02 rad.
    const double angle = std::atan2(effect.phasor().s, effect.phasor().c);
    EXPECT_NEAR(std::fabs(angle), std::numbers::pi - 0.02, 0.02);
}

TEST(Freqslide, ASteadyShiftKeepsTheCarrierAtUnitLength) {
    // A fast turn, about 0.23 of a cycle per frame, repeated for 2^20 frames, gives rounding
    // errors many chances to add up.
    auto effect = Settled(10000.0f);
    std::vector<float> silence(1 << 16);
    // About 24 s of audio: unrenormalised, float rounding drifts the length by a few percent.
    for (int i = 0; i < 16; ++i) RunBuffer(*effect, silence, 1);
    const double length = std::hypot(effect->phasor().c, effect->phasor().s);
    EXPECT_NEAR(length, 1.0, 1e-4);
}

TEST(Freqslide, EverySplitGivesTheSameOutput) {
    const std::vector<float> left = test::Sine(4000, 700.0, kRate, 0.4);
    const std::vector<float> right = test::Sine(4000, 1900.0, kRate, 0.3);
    test::ExpectSameOutputForEverySplit<float>(
        test::Interleave(left, right),
        [] {
            auto effect = std::make_unique<FreqslideDsp>();
            effect->controls().SetBaseFreq(-120.0f);
            effect->controls().SetLFODepth(30.0f);
            effect->controls().SetLFOFreq(3.0f);
            // LFO and feedback are both on and nothing is settled first, so moving state has to
            // survive the borders between Process calls.
            effect->controls().SetFeedback(40.0f);
            return effect;
        },
        [](FreqslideDsp& effect, float* data, long bytes) {
            effect.Process(data, bytes, dsp::PcmLayout{2, 4}, 1.0, 1.0);
        });
}

TEST(Freqslide, StereoChannelsShareOneCarrier) {
    auto stereo = Settled(150.0f, 20.0f, 2.0f, 30.0f);
    auto mono = Settled(150.0f, 20.0f, 2.0f, 30.0f);
    const std::vector<float> signal = test::Sine(6000, 800.0, kRate, 0.5);
    std::vector<float> both = test::Interleave(signal, signal);
    std::vector<float> one = signal;
    RunBuffer(*stereo, both);
    RunBuffer(*mono, one, 1);
    // If the carrier advanced per sample instead of per frame, the stereo run would turn twice as
    // fast as the mono one and the outputs would part.
    EXPECT_EQ(test::Channel(both, 2, 0), one);
    EXPECT_EQ(test::Channel(both, 2, 1), one);
}

TEST(Freqslide, SixteenBitOutputSaturates) {
    auto effect = Settled(0.0f, 0.0f, 0.0f, 100.0f);
    std::vector<std::int16_t> buffer(8000);
    // A full-scale square wave, 40 frames low and 40 high, with gain 8 on top pushes the output
    // past both ends of the 16-bit range.
    for (size_t i = 0; i < buffer.size(); ++i) buffer[i] = (i / 40) % 2 ? 32767 : -32768;
    RunBuffer(*effect, buffer, 1, 8.0);
    EXPECT_NE(std::find(buffer.begin(), buffer.end(), 32767), buffer.end());
    EXPECT_NE(std::find(buffer.begin(), buffer.end(), -32768), buffer.end());
}

}  // namespace
}  // namespace corvane::freqslide
