// Every factory preset of the five delay and reverb plug-ins, at every common rate: the impulse
// response is finite and dies away (no feedback path grows). The reverbs count their distances
// in samples and ignore the rate, so one rate shows them all.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "bigspace_dsp.h"
#include "bigspace_presets.h"
#include "delay_reverb_support.h"
#include "echo_presets.h"
#include "monotap_presets.h"
#include "smallspace_dsp.h"
#include "smallspace_presets.h"
#include "taps_presets.h"

namespace corvane::test {
namespace {

constexpr int kRates[] = {44100, 48000, 96000, 192000};
constexpr int kReverbRate[] = {44100};

// Peak magnitude over [first, end) samples.
double Peak(const std::vector<float>& x, size_t first, size_t end) {
    // fmax passes over NaN, so this peak can look normal for a broken buffer; callers check that
    // the samples are finite first.
    double peak = 0;
    for (size_t i = first; i < end; ++i) peak = std::fmax(peak, std::fabs(x[i]));
    return peak;
}

// Dsp is named by the caller and Block follows from the preset table.
template <class Dsp, class Block>
void ExpectEveryPresetDecays(PresetTable<Block> presets, double seconds,
                             std::span<const int> rates = kRates) {
    for (const auto& preset : presets) {
        for (const int rate : rates) {
            auto effect = std::make_unique<Dsp>();
            ASSERT_TRUE(effect->HasMemory());
            effect->Prepare(rate);
            Apply(*effect, preset.block);
            // Reset comes after both the rate and the preset, so the impulse meets the preset's
            // values from the first frame.
            effect->Reset();
            const auto frames = static_cast<long>(seconds * rate);
            auto buffer = Impulse(2 * frames, 2);
            // Blocks of 4096 frames, 32768 bytes of stereo float, with a shorter last one; the
            // effect carries its tail from block to block.
            for (long done = 0; done < frames; done += 4096) {
                const long n = std::min(4096L, frames - done);
                effect->Process(buffer.data() + 2 * done, static_cast<long>(2 * n * sizeof(float)),
                                dsp::PcmLayout{2, 4}, 1.0, 1.0);
            }
            const std::string where = std::string(preset.name) + " " + std::to_string(rate);
            for (const float y : buffer) ASSERT_TRUE(std::isfinite(y)) << where;
            const size_t quarter = buffer.size() / 4;
            // The first quarter includes the impulse itself, so a dry share in the output counts
            // toward the head.
            const double head = Peak(buffer, 0, quarter);
            const double tail = Peak(buffer, 3 * quarter, buffer.size());
            // Starts after the first stereo frame: a preset that only passes the impulse through
            // would fail.
            EXPECT_GT(Peak(buffer, 2, buffer.size()), 0.0) << where;
            // The last quarter must fall below half the first; with a head of 1.0 the limit is
            // 0.500001. The added 1e-6 lets a tail of zeros pass beside a silent head.
            EXPECT_LT(tail, 0.5 * head + 1e-6) << where;
        }
    }
}

TEST(DelayReverbPresets, EchoImpulseResponsesDecay) {
    // Runs for 4.5 seconds, so the tail is the last 1.125 seconds.
    ExpectEveryPresetDecays<echo::EchoDsp>(kEchoPresets, 4.5);
}

TEST(DelayReverbPresets, MonotapImpulseResponsesDecay) {
    ExpectEveryPresetDecays<monotap::MonotapDsp>(kMonotapPresets, 1.0);
}

TEST(DelayReverbPresets, TapsImpulseResponsesDecay) {
    ExpectEveryPresetDecays<taps::TapsDsp>(kTapsPresets, 1.5);
}

TEST(DelayReverbPresets, HallImpulseResponsesDecay) {
    ExpectEveryPresetDecays<bigspace::BigspaceDsp>(kBigspacePresets, 3.0, kReverbRate);
}

TEST(DelayReverbPresets, RoomImpulseResponsesDecay) {
    ExpectEveryPresetDecays<smallspace::SmallspaceDsp>(kSmallspacePresets, 3.0, kReverbRate);
}

}  // namespace
}  // namespace corvane::test
