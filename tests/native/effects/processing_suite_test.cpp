// The checks every effect's processing passes, driven through the processing lifecycle alone
// (Prepare, Reset, the setters, the optional per-buffer step, Process): block-size
// invariance with random splits down to one frame, guard bytes around the buffer and lengths
// that end inside a frame, recovery from non-finite and extreme float samples, every rate from
// 8 kHz to 384 kHz, and silence after a loud burst - each in 16-bit and float, mono and stereo
// where it applies.
//
// An effect joins with one line in kEffects below: its name, processing type, block layout
// and factory presets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "ambiora_dsp.h"
#include "ambiora_presets.h"
#include "balancer_dsp.h"
#include "balancer_presets.h"
#include "block_values.h"
#include "broadener_dsp.h"
#include "bigspace_dsp.h"
#include "bigspace_presets.h"
#include "broadener_presets.h"
#include "compressor_dsp.h"
#include "compressor_presets.h"
#include "echo_dsp.h"
#include "echo_presets.h"
#include "chorus_dsp.h"
#include "chorus_presets.h"
#include "compressor_dsp.h"
#include "compressor_presets.h"
#include "flanger_dsp.h"
#include "flanger_presets.h"
#include "glisten_dsp.h"
#include "glisten_presets.h"
#include "highcut_dsp.h"
#include "highcut_presets.h"
#include "isolator_dsp.h"
#include "isolator_presets.h"
#include "limiter_dsp.h"
#include "limiter_presets.h"
#include "lowboost_dsp.h"
#include "lowboost_presets.h"
#include "monotap_dsp.h"
#include "monotap_presets.h"
#include "notch_dsp.h"
#include "notch_presets.h"
#include "pan_dsp.h"
#include "pan_presets.h"
#include "phaser_dsp.h"
#include "phaser_presets.h"
#include "rotator_dsp.h"
#include "rotator_presets.h"
#include "rumblecut_dsp.h"
#include "rumblecut_presets.h"
#include "squelch_dsp.h"
#include "squelch_presets.h"
#include "sumdiff_dsp.h"
#include "sumdiff_presets.h"
#include "test_support.h"
#include "smallspace_dsp.h"
#include "smallspace_presets.h"
#include "taps_dsp.h"
#include "taps_presets.h"
#include "tremolo_dsp.h"
#include "tremolo_presets.h"
#include "valvewarm_dsp.h"
#include "valvewarm_presets.h"
#include "vibrato_dsp.h"
#include "vibrato_presets.h"
#include "widener_dsp.h"
#include "widener_presets.h"

namespace corvane {
namespace {

// An effect's name as a template argument.
template <std::size_t kSize>
struct Name {
    constexpr Name(const char (&name)[kSize]) { std::copy_n(name, kSize, text); }
    char text[kSize];
};

// How an effect's output ends after a burst: silent within three seconds, or (feedback delays and
// reverbs at their constructor values) still ringing down then.
enum class Tail { kDiesAway, kRingsLonger };

// One effect as the suite drives it.
template <Name kName, class DspType, const BlockLayout* kLayout, const auto* kPresets,
          Tail kTailKind = Tail::kDiesAway>
struct Joined {
    using Dsp = DspType;
    static constexpr Tail kTail = kTailKind;
    static std::string name() { return kName.text; }
    static const BlockLayout& layout() { return *kLayout; }
    static const auto& presets() { return *kPresets; }
};

// clang-format off
using kEffects = testing::Types<
    Joined<"rumblecut", rumblecut::RumblecutDsp, &biquad::kBiquadLayout, &kRumblecutPresets>,
    Joined<"highcut", highcut::HighcutDsp, &biquad::kBiquadLayout, &kHighcutPresets>,
    Joined<"isolator", isolator::IsolatorDsp, &biquad::kBiquadLayout, &kIsolatorPresets>,
    Joined<"notch", notch::NotchDsp, &biquad::kBiquadLayout, &kNotchPresets>,
    Joined<"broadener", broadener::BroadenerDsp, &kBroadenerLayout, &kBroadenerPresets>,
    Joined<"sumdiff", sumdiff::SumDiffDsp, &kSumDiffLayout, &kSumDiffPresets>,
    Joined<"widener", widener::WidenerDsp, &kWidenerLayout, &kWidenerPresets>,
    Joined<"pan", pan::PanDsp, &kPanLayout, &kPanPresets>,
    Joined<"balancer", balancer::BalancerDsp, &kBalancerLayout, &kBalancerPresets>,
    Joined<"compressor", compressor::CompressorDsp, &kCompressorLayout, &kCompressorPresets>,
    Joined<"limiter", limiter::LimiterDsp, &kLimiterLayout, &kLimiterPresets>,
    Joined<"squelch", squelch::SquelchDsp, &kSquelchLayout, &kSquelchPresets>,
    Joined<"chorus", chorus::ChorusDsp, &kChorusLayout, &kChorusPresets>,
    Joined<"flanger", flanger::FlangerDsp, &kFlangerLayout, &kFlangerPresets>,
    Joined<"vibrato", vibrato::VibratoDsp, &kVibratoLayout, &kVibratoPresets>,
    Joined<"phaser", phaser::PhaserDsp, &kPhaserLayout, &kPhaserPresets>,
    Joined<"tremolo", tremolo::TremoloDsp, &kTremoloLayout, &kTremoloPresets>,
    Joined<"rotator", rotator::RotatorDsp, &kRotatorLayout, &kRotatorPresets>,
    Joined<"glisten", glisten::GlistenDsp, &GlistenBlock::kLayout, &kGlistenPresets>,
    Joined<"lowboost", lowboost::LowboostDsp, &LowboostBlock::kLayout, &kLowboostPresets>,
    Joined<"valvewarm", valvewarm::ValvewarmDsp, &ValvewarmBlock::kLayout, &kValvewarmPresets>,
    Joined<"echo", echo::EchoDsp, &kEchoLayout, &kEchoPresets, Tail::kRingsLonger>,
    Joined<"monotap", monotap::MonotapDsp, &kMonotapLayout, &kMonotapPresets>,
    Joined<"taps", taps::TapsDsp, &kTapsBlockLayout, &kTapsPresets>,
    Joined<"bigspace", bigspace::BigspaceDsp, &kNestedReverbLayout, &kBigspacePresets, Tail::kRingsLonger>,
    Joined<"smallspace", smallspace::SmallspaceDsp, &kNestedReverbLayout, &kSmallspacePresets, Tail::kRingsLonger>,
    Joined<"ambiora", ambiora::AmbioraDsp, &kAmbioraLayout, &kAmbioraPresets, Tail::kRingsLonger>>;
// clang-format on

constexpr int kRate = 44100;

// A fresh effect at `rate` with preset `preset` applied (or its constructor values), reset as
// StartStreaming leaves it.
template <class Effect, class Dsp = typename Effect::Dsp>
std::unique_ptr<Dsp> Started(int rate, int preset = -1) {
    auto dsp = std::make_unique<Dsp>();
    if constexpr (requires { dsp->HasMemory(); }) {
        EXPECT_TRUE(dsp->HasMemory());
    }
    dsp->Prepare(rate);
    if (preset >= 0)
        test::ApplyBlockValues(*dsp, Effect::layout(), &Effect::presets()[preset].block);
    dsp->Reset();
    return dsp;
}

// One buffer as Transform runs it, at unit levels.
template <class Dsp>
void RunBuffer(Dsp& dsp, void* data, long bytes, dsp::PcmLayout layout) {
    if constexpr (requires { dsp.BeginBuffer(); }) dsp.BeginBuffer();
    dsp.Process(data, bytes, layout, 1.0, 1.0);
}

// Runs interleaved samples through in buffers of `frames` frames each (the last one shorter).
template <class Dsp, class Sample>
void RunInBuffers(Dsp& dsp, std::vector<Sample>& samples, int channels, long frames) {
    const dsp::PcmLayout layout{channels, static_cast<int>(sizeof(Sample))};
    const long total = static_cast<long>(samples.size()) / channels;
    for (long first = 0; first < total; first += frames) {
        const long n = std::min(frames, total - first);
        RunBuffer(dsp, samples.data() + first * channels,
                  static_cast<long>(n * channels * sizeof(Sample)), layout);
    }
}

// Noise and a tone per channel, peaking near `amplitude`.
std::vector<float> Music(long frames, int channels, int rate, float amplitude, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_real_distribution<float> noise(-0.5f, 0.5f);
    std::vector<float> out(frames * channels);
    for (long i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            const double tone = std::sin(2.0 * 3.141592653589793 * (330.0 + 440.0 * c) * i / rate);
            out[i * channels + c] = amplitude * static_cast<float>(0.5 * tone + noise(generator));
        }
    }
    return out;
}

template <class Effect>
class ProcessingSuite : public testing::Test {};

struct EffectName {
    template <class Effect>
    static std::string GetName(int) {
        return Effect::name();
    }
};
TYPED_TEST_SUITE(ProcessingSuite, kEffects, EffectName);

template <class Dsp>
constexpr bool WalksStereoPairs() {
    if constexpr (requires { Dsp::kWalksStereoPairs; }) {
        return Dsp::kWalksStereoPairs;
    } else {
        return false;
    }
}

// The same stream in one buffer and in random buffers down to one frame gives the same bytes.
// The rate and the parameters (the last preset's) change after the reset, so that the glides
// are moving meanwhile.
template <class Effect, class Sample>
void ExpectBlockSizeInvariance(int channels) {
    constexpr long kFrames = 6000;
    const std::vector<Sample> source =
        test::AsSamples<Sample>(Music(kFrames, channels, kRate, 0.9f, 3));
    auto run = [&](auto&& splitFrames) {
        auto dsp = Started<Effect>(32000);
        dsp->Prepare(kRate);
        const auto& presets = Effect::presets();
        test::ApplyBlockValues(*dsp, Effect::layout(), &presets[presets.size() - 1].block);
        std::vector<Sample> buffer = source;
        const dsp::PcmLayout layout{channels, static_cast<int>(sizeof(Sample))};
        // An effect that walks every stream as stereo pairs takes whole pairs only.
        const long width = WalksStereoPairs<typename Effect::Dsp>() ? 2 : channels;
        const long units = kFrames * channels / width;
        for (long first = 0; first < units;) {
            const long n = std::min(splitFrames(), units - first);
            RunBuffer(*dsp, buffer.data() + first * width,
                      static_cast<long>(n * width * sizeof(Sample)), layout);
            first += n;
        }
        return buffer;
    };
    const std::vector<Sample> whole = run([] { return kFrames; });
    for (const unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 generator(seed);
        // Mostly short buffers, single frames included, now and then a long one.
        std::uniform_int_distribution<long> length(1, 64);
        auto split = [&] {
            return generator() % 8 == 0 ? 1000 + length(generator) : length(generator);
        };
        EXPECT_EQ(run(split), whole)
            << channels << " channel(s), " << sizeof(Sample) << "-byte samples, seed " << seed;
    }
}

TYPED_TEST(ProcessingSuite, OutputDoesNotDependOnBufferSizes) {
    for (const int channels : {1, 2}) {
        ExpectBlockSizeInvariance<TypeParam, std::int16_t>(channels);
        ExpectBlockSizeInvariance<TypeParam, float>(channels);
    }
}

// Only whole frames inside the buffer change: guard bytes before and after it, and the bytes of
// a frame that the length cuts short, stay as they were.
TYPED_TEST(ProcessingSuite, TouchesOnlyTheWholeFramesOfItsBuffer) {
    constexpr int kGuard = 64;
    constexpr unsigned char kCanary = 0xA5;
    for (const int channels : {1, 2}) {
        for (const int width : {2, 4}) {
            const int frameBytes = channels * width;
            for (const long frames : {0L, 1L, 37L}) {
                for (int extra = 0; extra < frameBytes; ++extra) {
                    const long length = frames * frameBytes + extra;
                    std::vector<unsigned char> memory(length + 2 * kGuard, kCanary);
                    const std::vector<float> music = Music(frames + 1, channels, kRate, 0.5f, 4);
                    if (width == 4) {
                        std::memcpy(memory.data() + kGuard, music.data(), frames * frameBytes);
                    } else {
                        const auto pcm = test::ToPcm16(music);
                        std::memcpy(memory.data() + kGuard, pcm.data(), frames * frameBytes);
                    }
                    auto dsp = Started<TypeParam>(kRate);
                    RunBuffer(*dsp, memory.data() + kGuard, length,
                              dsp::PcmLayout{channels, width});
                    const size_t walkedEnd = kGuard + frames * frameBytes;
                    for (size_t i = 0; i < memory.size(); ++i) {
                        if (i >= kGuard && i < walkedEnd) continue;
                        ASSERT_EQ(memory[i], kCanary) << channels << "x" << width << ", " << frames
                                                      << " frames +" << extra << ", byte " << i;
                    }
                }
            }
        }
    }
}

// A buffer with non-finite (and subnormal) float samples: each enters as 0, so the buffer comes
// out as it would with silence in their places, nothing non-finite comes out, and one second of
// ordinary audio later the effect sounds as one that had silence in their places (and so as far
// through its oscillators' cycles).
TYPED_TEST(ProcessingSuite, RecoversFromNonFiniteFloatSamplesWithinOneSecond) {
    constexpr float kHostile[] = {
        std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::quiet_NaN(),
        std::numeric_limits<float>::denorm_min()};
    for (const int channels : {1, 2}) {
        std::vector<float> hostile = Music(4096, channels, kRate, 0.5f, 5);
        std::vector<float> zeroed = hostile;
        for (size_t i = 0; i < hostile.size(); i += 97) {
            hostile[i] = kHostile[(i / 97) % std::size(kHostile)];
            zeroed[i] = 0.0f;
        }
        const std::vector<float> music = Music(kRate, channels, kRate, 0.5f, 6);

        auto dsp = Started<TypeParam>(kRate);
        RunInBuffers(*dsp, hostile, channels, 4096);
        std::vector<float> after = music;
        RunInBuffers(*dsp, after, channels, 4096);
        auto reference = Started<TypeParam>(kRate);
        RunInBuffers(*reference, zeroed, channels, 4096);
        std::vector<float> clean = music;
        RunInBuffers(*reference, clean, channels, 4096);

        EXPECT_EQ(0, std::memcmp(hostile.data(), zeroed.data(), hostile.size() * sizeof(float)))
            << channels << " channel(s)";
        for (const float v : after) ASSERT_TRUE(std::isfinite(v)) << channels << " channel(s)";
        const size_t lastQuarter = after.size() * 3 / 4;
        for (size_t i = lastQuarter; i < after.size(); ++i) {
            ASSERT_NEAR(after[i], clean[i], 1e-3) << channels << " channel(s), sample " << i;
        }
    }
}

// Full-scale stereo and mono at every rate, after every preset: finite and bounded.
TYPED_TEST(ProcessingSuite, EveryRateFromEightTo384KilohertzStaysFiniteAndBounded) {
    for (const int rate : {8000, 11025, 16000, 22050, 32000, 44100, 48000, 88200, 96000, 176400,
                           192000, 352800, 384000}) {
        for (int preset = 0; preset < static_cast<int>(TypeParam::presets().size()); ++preset) {
            for (const int channels : {1, 2}) {
                auto dsp = Started<TypeParam>(rate, preset);
                std::vector<float> buffer = Music(rate / 10, channels, rate, 2.0f, 7);
                RunInBuffers(*dsp, buffer, channels, 4096);
                for (const float v : buffer) {
                    ASSERT_TRUE(std::isfinite(v))
                        << rate << " Hz, preset " << preset << ", " << channels << " channel(s)";
                    ASSERT_LT(std::fabs(v), 64.0f)
                        << rate << " Hz, preset " << preset << ", " << channels << " channel(s)";
                }
            }
        }
    }
}

// What an effect's silence may keep: the offset against denormals that passes its DC path
// (Dsp::kSilenceFloor, 1e-20 unless it says otherwise), after the ring-down of its slowest
// filter (Dsp::kRingDownSeconds more of silence, 0 unless it says otherwise).
template <class Dsp>
constexpr float SilenceFloor() {
    if constexpr (requires { Dsp::kSilenceFloor; }) {
        return Dsp::kSilenceFloor;
    } else {
        return 1e-20f;
    }
}

template <class Dsp>
constexpr int RingDownSeconds() {
    if constexpr (requires { Dsp::kRingDownSeconds; }) {
        return Dsp::kRingDownSeconds;
    } else {
        return 0;
    }
}

// After a loud burst the output dies away to silence: 16-bit exactly 0, float below the
// effect's silence floor and never a subnormal; an effect that rings longer at its constructor
// values (Tail::kRingsLonger) only has to be well down by then.
TYPED_TEST(ProcessingSuite, SilenceAfterALoudBurstDiesAwayWithoutSubnormals) {
    using Dsp = typename TypeParam::Dsp;
    // Four seconds: the chorus's feedback through its two taps rings for about two.
    const int seconds = 4 + RingDownSeconds<Dsp>();
    for (const int rate : {kRate, 96000}) {
        for (const int channels : {1, 2}) {
            std::vector<float> burstThenSilence(seconds * rate * channels, 0.0f);
            const std::vector<float> burst = Music(rate / 10, channels, rate, 1.0f, 8);
            std::copy(burst.begin(), burst.end(), burstThenSilence.begin());

            auto floats = Started<TypeParam>(rate);
            std::vector<float> out = burstThenSilence;
            RunInBuffers(*floats, out, channels, 4096);
            const std::span<const float> lastQuarter(out.begin() + out.size() * 3 / 4, out.end());
            for (size_t i = 0; i < lastQuarter.size(); ++i) {
                ASSERT_NE(std::fpclassify(lastQuarter[i]), FP_SUBNORMAL) << rate << " Hz, " << i;
            }
            if constexpr (TypeParam::kTail == Tail::kRingsLonger) {
                // Still ringing, but well down from the burst.
                const std::span<const float> firstQuarter(out.begin(), out.size() / 4);
                EXPECT_LT(test::MaxAbs(lastQuarter), 0.25 * test::MaxAbs(firstQuarter)) << rate;
                continue;
            }
            for (size_t i = 0; i < lastQuarter.size(); ++i) {
                ASSERT_LT(std::fabs(lastQuarter[i]), SilenceFloor<Dsp>()) << rate << " Hz, " << i;
            }

            auto pcm = Started<TypeParam>(rate);
            std::vector<std::int16_t> out16 = test::ToPcm16(burstThenSilence);
            RunInBuffers(*pcm, out16, channels, 4096);
            for (size_t i = out16.size() * 3 / 4; i < out16.size(); ++i) {
                ASSERT_EQ(out16[i], 0) << rate << " Hz, 16-bit sample " << i;
            }
        }
    }
}

}  // namespace
}  // namespace corvane
