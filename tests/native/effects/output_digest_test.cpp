// Output digests: every effect's native output for every factory preset, on one fixed signal in
// every stream shape (16-bit and float, mono and stereo, 44.1 and 96 kHz), walked in uneven
// buffers, with the next preset applied half-way through so that the glides run too. A digest
// that changes means the sound changed: only a deliberate change of output may record new ones.
//
// An effect joins with one line in kDigests below: its name, its case (the effect's processing
// type, block layout, presets and level table) and the digest it gives; run the test once with
// 0 to read the digest from the failure message.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <algorithm>
#include <limits>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "ambiora_dsp.h"
#include "ambiora_level_table.h"
#include "ambiora_presets.h"
#include "balancer_dsp.h"
#include "bigspace_dsp.h"
#include "bigspace_presets.h"
#include "echo_dsp.h"
#include "echo_presets.h"
#include "monotap_dsp.h"
#include "monotap_presets.h"
#include "smallspace_dsp.h"
#include "smallspace_presets.h"
#include "taps_dsp.h"
#include "taps_presets.h"
#include "balancer_presets.h"
#include "broadener_dsp.h"
#include "block_values.h"
#include "broadener_presets.h"
#include "compressor_dsp.h"
#include "compressor_presets.h"
#include "chorus_dsp.h"
#include "chorus_presets.h"
#include "crusher_dsp.h"
#include "crusher_presets.h"
#include "effects/harmonic/common/continuous_levels.h"
#include "dsp/construction_rate.h"
#include "dsp/level_gain_table.h"
#include "flanger_dsp.h"
#include "flanger_presets.h"
#include "freqslide_dsp.h"
#include "freqslide_presets.h"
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
#include "sidebands_dsp.h"
#include "sidebands_presets.h"
#include "sumdiff_dsp.h"
#include "sumdiff_presets.h"
#include "transposer_dsp.h"
#include "transposer_presets.h"
#include "tremolo_dsp.h"
#include "tremolo_presets.h"
#include "vibrato_dsp.h"
#include "vibrato_presets.h"
#include "valvewarm_dsp.h"
#include "valvewarm_presets.h"
#include "vocoder_dsp.h"
#include "vocoder_presets.h"
#include "widener_dsp.h"
#include "widener_presets.h"

namespace corvane {
namespace {

// Changing the length or the splits changes every digest, because both decide where the next
// preset comes in and the length decides how many bytes are hashed.
constexpr long kFrames = 16384;
// One pass adds up to 9105 frames, so the list is used again from its start to fill 16384; the
// last buffer is then cut from 3000 to 1685 frames, 21 buffers in all. Single frames and odd sizes
// sit beside long runs so that block handling is exercised at many offsets.
constexpr long kSplits[] = {1, 7, 64, 333, 1000, 4096, 2, 45, 46, 3000, 511};

// The fixed signal, one value per sample: a tone, noise, a full-scale stretch, silence, and (in
// float streams) a few non-finite and out-of-range samples.
std::vector<float> Signal(int channels, int rate, bool isFloat) {
    // Interleaved: the sample of channel c in a frame is at frame * channels + c.
    std::vector<float> out(kFrames * channels);
    std::uint32_t noise = 12345;
    for (long frame = 0; frame < kFrames; ++frame) {
        for (int c = 0; c < channels; ++c) {
            // The generator steps once per sample and not once per frame, so mono and stereo
            // streams carry different noise. Unsigned arithmetic wraps, which keeps the sequence
            // the same on every run.
            noise = noise * 1664525u + 1013904223u;
            // The upper 24 bits give 0 to 16777215; divided by 8388608 and less 1, that is -1 up
            // to just under 1.
            const double white = (static_cast<double>(noise >> 8) / 8388608.0) - 1.0;
            // The first channel gets 440 Hz and the second 1100 Hz, so an effect that mixes or
            // swaps channels gives a different digest.
            const double tone =
                std::sin(2.0 * 3.141592653589793 * (440.0 + 660.0 * c) * frame / rate);
            // Tone and noise together stay within 0.75, leaving full scale to the stretch that
            // follows.
            double v = 0.5 * tone + 0.25 * white;
            // The sign of the tone at full level gives a square wave, which drives the
            // level-dependent effects hard.
            if (frame >= 4000 && frame < 5000) v = tone > 0 ? 1.0 : -1.0;
            // The silence begins after the switch of presets at frame 8594, so tails and glides of
            // the second preset run out over it.
            if (frame >= 9000 && frame < 12000) v = 0.0;
            out[frame * channels + c] = static_cast<float>(v);
        }
    }
    // These samples go to the first channel only. They are left out of 16-bit streams, which
    // cannot hold NaN, infinity or 2.0. The three frames fall in different buffers, so the effect
    // meets a new buffer after each.
    if (isFloat) {
        out[100 * channels] = std::numeric_limits<float>::quiet_NaN();
        out[3001 * channels] = std::numeric_limits<float>::infinity();
        out[6000 * channels] = 2.0f;
    }
    return out;
}

// Turns the signal into the raw bytes an effect processes in place. Samples keep the machine's own
// byte order, which the digest therefore depends on.
std::vector<unsigned char> AsStream(const std::vector<float>& signal, bool isFloat) {
    std::vector<unsigned char> bytes(signal.size() * (isFloat ? 4 : 2));
    for (size_t i = 0; i < signal.size(); ++i) {
        if (isFloat) {
            std::memcpy(&bytes[4 * i], &signal[i], 4);
        } else {
            // Full scale is 32767 on both sides, so -1.0 becomes -32767. The clamp comes before
            // the rounding and the cast, which keeps the result within the 16-bit range for any
            // larger input.
            const auto s = static_cast<std::int16_t>(
                std::lround(std::fmax(-32768.0, std::fmin(32767.0, signal[i] * 32767.0))));
            std::memcpy(&bytes[2 * i], &s, 2);
        }
    }
    return bytes;
}

// The FNV-1a step: exclusive-or with the byte, then multiply, wrapping at 64 bits. The result
// depends on the order of the bytes, and the digest is carried from one stream to the next.
void Mix(std::uint64_t& digest, std::span<const unsigned char> bytes) {
    for (const unsigned char b : bytes) digest = (digest ^ b) * 1099511628211ull;
}

// One effect as the digest drives it: its processing, block layout, presets and level table.
template <class Dsp, class Block, class LevelTable = dsp::LevelGainTable>
struct DigestCase {
    // A reference, so the layout must outlive the case; the entries below pass named layouts and
    // use the case at once.
    const BlockLayout& layout;
    PresetTable<Block> presets;

    // A block applied as a preset or a saved stream applies it; returns the two level gains.
    void Apply(Dsp& dsp, const Block& block, double gains[2]) const {
        // The layout tells where each value lies in the block, so one routine serves every
        // effect's block type.
        test::ApplyBlockValues(dsp, layout, &block);
        const LevelTable levels;
        // The two levels are not set on the effect. They go through the effect's own table to
        // become gains, which the caller hands to Process with each buffer.
        gains[0] = levels.Gain(FieldAt<float>(&block, layout.levelL));
        gains[1] = levels.Gain(FieldAt<float>(&block, layout.levelR));
    }

    // Preset `index` applied before the stream's rate is known, as hosts do, then the rate, a
    // reset, and the next preset half-way through, in uneven buffers.
    void Run(std::uint64_t& digest, size_t index, int channels, int rate, bool isFloat) const {
        // A new effect for each stream, so no digest depends on what an earlier stream left
        // behind.
        auto dsp = std::make_unique<Dsp>();
        dsp->Prepare(dsp::kConstructionRate);
        // Filled by the first Apply and overwritten by the second, so the level changes together
        // with the other values.
        double gains[2];
        Apply(*dsp, presets[index].block, gains);
        dsp->Prepare(rate);
        dsp->Reset();
        std::vector<unsigned char> stream = AsStream(Signal(channels, rate, isFloat), isFloat);
        const long frameBytes = channels * (isFloat ? 4 : 2);
        const dsp::PcmLayout pcm{channels, isFloat ? 4 : 2};
        long frame = 0;
        bool switched = false;
        for (size_t i = 0; frame < kFrames; ++i) {
            // Looked at only between buffers, so the switch comes at the first boundary at or past
            // frame 8192. With these splits that is frame 8594, after the first 3000-frame buffer.
            if (!switched && frame >= kFrames / 2) {
                // The index wraps, so the last preset is followed by the first; a table with a
                // single preset applies the same one again. There is no reset here, as one would
                // cut short the glides the switch is meant to start.
                Apply(*dsp, presets[(index + 1) % presets.size()].block, gains);
                switched = true;
            }
            // The second term cuts the last buffer so that the walk ends exactly at kFrames and
            // never passes the end of the stream.
            const long frames = std::min(kSplits[i % std::size(kSplits)], kFrames - frame);
            // Called only for effects that have it, decided at compile time, and before every
            // Process because it belongs to the start of a buffer.
            if constexpr (requires { dsp->BeginBuffer(); }) dsp->BeginBuffer();
            dsp->Process(stream.data() + frame * frameBytes, frames * frameBytes, pcm, gains[0],
                         gains[1]);
            frame += frames;
        }
        // Hashed once the whole stream has been processed, so the digest covers every output byte
        // and does not see the buffer boundaries except through their effect on the sound.
        Mix(digest, stream);
    }

    // Eight streams per preset, 2 formats x 2 channel counts x 2 rates, all chained into one
    // number. The order of the loops and of the presets is part of the result: reordering either
    // changes the digest even when the sound is the same. The starting value is the FNV-1a 64-bit
    // offset basis.
    std::uint64_t Digest() const {
        std::uint64_t digest = 14695981039346656037ull;
        for (size_t index = 0; index < presets.size(); ++index) {
            for (const bool isFloat : {false, true}) {
                for (const int channels : {1, 2}) {
                    for (const int rate : {44100, 96000})
                        Run(digest, index, channels, rate, isFloat);
                }
            }
        }
        return digest;
    }
};

// Block comes last because it is deduced from the preset table. An entry names its processing
// type, and a level table only where the default one does not apply.
template <class Dsp, class LevelTable = dsp::LevelGainTable, class Block>
std::uint64_t DigestOf(const BlockLayout& layout, PresetTable<Block> presets) {
    return DigestCase<Dsp, Block, LevelTable>{layout, presets}.Digest();
}

// The digest is a function and not a value, so the work is done when the effect's test runs and
// not while the table is being built.
struct EffectDigest {
    const char* name;
    std::uint64_t (*compute)();
    std::uint64_t expected;
};

// clang-format off
const EffectDigest kDigests[] = {
    {"rumblecut", [] { return DigestOf<rumblecut::RumblecutDsp>(biquad::kBiquadLayout, kRumblecutPresets); }, 0xe3fda1fcbdd7231dull},
    {"highcut", [] { return DigestOf<highcut::HighcutDsp>(biquad::kBiquadLayout, kHighcutPresets); }, 0xf7b05b4d2d66561ull},
    {"isolator", [] { return DigestOf<isolator::IsolatorDsp>(biquad::kBiquadLayout, kIsolatorPresets); }, 0xcfdbaeb089573858ull},
    {"notch", [] { return DigestOf<notch::NotchDsp>(biquad::kBiquadLayout, kNotchPresets); }, 0x03ebda2b09c14647ull},
    {"broadener", [] { return DigestOf<broadener::BroadenerDsp>(kBroadenerLayout, kBroadenerPresets); }, 0xf7c2e70c30d1d043ull},
    {"sumdiff", [] { return DigestOf<sumdiff::SumDiffDsp>(kSumDiffLayout, kSumDiffPresets); }, 0x74dbcabf0c9b5badull},
    {"widener", [] { return DigestOf<widener::WidenerDsp>(kWidenerLayout, kWidenerPresets); }, 0xb6b57cdcf34f258dull},
    {"pan", [] { return DigestOf<pan::PanDsp, dsp::FineLevelGainTable>(kPanLayout, kPanPresets); }, 0xe4c25c38f95d364cull},
    {"balancer", [] { return DigestOf<balancer::BalancerDsp>(kBalancerLayout, kBalancerPresets); }, 0xdc89d99317fbb24bull},
    {"compressor", [] { return DigestOf<compressor::CompressorDsp>(kCompressorLayout, kCompressorPresets); }, 0x320f0c73c243afecull},
    {"limiter", [] { return DigestOf<limiter::LimiterDsp>(kLimiterLayout, kLimiterPresets); }, 0x2b5a1d97c74964dfull},
    {"squelch", [] { return DigestOf<squelch::SquelchDsp>(kSquelchLayout, kSquelchPresets); }, 0x19eb7e4d0a3eb6c7ull},
    {"echo", [] { return DigestOf<echo::EchoDsp>(kEchoLayout, kEchoPresets); }, 0xa6d7df67a38a8f2dull},
    {"monotap", [] { return DigestOf<monotap::MonotapDsp>(kMonotapLayout, kMonotapPresets); }, 0x5476fdf2f2c3120aull},
    {"bigspace", [] { return DigestOf<bigspace::BigspaceDsp>(kNestedReverbLayout, kBigspacePresets); }, 0xec724cca8cc7aac9ull},
    {"smallspace", [] { return DigestOf<smallspace::SmallspaceDsp>(kNestedReverbLayout, kSmallspacePresets); }, 0xbdb21f73759dd797ull},
    {"taps", [] { return DigestOf<taps::TapsDsp>(kTapsBlockLayout, kTapsPresets); }, 0x47447ada3970b45dull},
    {"ambiora", [] { return DigestOf<ambiora::AmbioraDsp, ambiora::AmbioraLevelTable>(kAmbioraLayout, kAmbioraPresets); }, 0xc3513614dfb4fc5eull},
    {"freqslide", [] { return DigestOf<freqslide::FreqslideDsp>(kFreqslideLayout, kFreqslidePresets); }, 0xd13077020aa69087ull},
    {"transposer", [] { return DigestOf<transposer::TransposerDsp, dsp::FineLevelGainTable>(kTransposerLayout, kTransposerPresets); }, 0xff984f10a6daf830ull},
    {"sidebands", [] { return DigestOf<sidebands::SidebandsDsp>(kSidebandsLayout, kSidebandsPresets); }, 0x55795de20d6b10adull},
    {"vocoder", [] { return DigestOf<vocoder::VocoderDsp>(kVocoderLayout, kVocoderPresets); }, 0xa9ffaf377b9639f6ull},
    {"crusher", [] { return DigestOf<crusher::CrusherDsp>(kCrusherLayout, kCrusherPresets); }, 0xa8ea2f37c332553cull},
    {"chorus", [] { return DigestOf<chorus::ChorusDsp>(kChorusLayout, kChorusPresets); }, 0x2fc42c912126ec85ull},
    {"flanger", [] { return DigestOf<flanger::FlangerDsp>(kFlangerLayout, kFlangerPresets); }, 0xdb8aa2ca8e1cc11bull},
    {"vibrato", [] { return DigestOf<vibrato::VibratoDsp>(kVibratoLayout, kVibratoPresets); }, 0x7c9a089fbb2f8aull},
    {"phaser", [] { return DigestOf<phaser::PhaserDsp, dsp::FineLevelGainTable>(kPhaserLayout, kPhaserPresets); }, 0x9a6bd9713d3e6bf1ull},
    {"tremolo", [] { return DigestOf<tremolo::TremoloDsp>(kTremoloLayout, kTremoloPresets); }, 0x7c2690876e48a48dull},
    {"rotator", [] { return DigestOf<rotator::RotatorDsp>(kRotatorLayout, kRotatorPresets); }, 0x915990f4f24f05ceull},
    {"glisten", [] { return DigestOf<glisten::GlistenDsp, harmonic::ContinuousLevels>(GlistenBlock::kLayout, kGlistenPresets); }, 0x21d42c163913b5a2ull},
    {"lowboost", [] { return DigestOf<lowboost::LowboostDsp, harmonic::ContinuousLevels>(LowboostBlock::kLayout, kLowboostPresets); }, 0xb31a612b1eea7a38ull},
    {"valvewarm", [] { return DigestOf<valvewarm::ValvewarmDsp, harmonic::ContinuousLevels>(ValvewarmBlock::kLayout, kValvewarmPresets); }, 0x79bd48d2523dd777ull},
};
// clang-format on

void PrintTo(const EffectDigest& effect, std::ostream* out) { *out << effect.name; }

// An empty fixture that only carries the parameter, which gives each effect its own test and lets
// one be run or fail alone.
class OutputDigest : public testing::TestWithParam<EffectDigest> {};

TEST_P(OutputDigest, EveryPresetInEveryStreamShapeGivesTheRecordedOutput) {
    const std::uint64_t digest = GetParam().compute();
    // The message prints the new digest in hex with its suffix, ready to be put into the table.
    EXPECT_EQ(digest, GetParam().expected)
        << GetParam().name << " now gives 0x" << std::hex << digest << "ull";
}

// The name function makes the test read as the effect instead of a number. GoogleTest wants such
// names to be unique and made of letters, digits and underscores, so the names in kDigests must
// keep to that.
INSTANTIATE_TEST_SUITE_P(Effects, OutputDigest, testing::ValuesIn(kDigests),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvane
