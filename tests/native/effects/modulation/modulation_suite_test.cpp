// Cases every modulation effect shares: values from a stream that no page allows, at rates from
// 1 Hz to 384 kHz, and block-size invariance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "chorus_dsp.h"
#include "flanger_dsp.h"
#include "modulation_test_support.h"
#include "phaser_dsp.h"
#include "rotator_dsp.h"
#include "test_support.h"
#include "tremolo_dsp.h"
#include "vibrato_dsp.h"

namespace corvane::test {
namespace {

// One effect behind one shape: its setters by index, each with a page-legal sweeping value.
class Subject {
  public:
    // Effects are owned through unique_ptr to this base, so the destructor has to be virtual for
    // the concrete effect behind it to be destroyed properly.
    virtual ~Subject() = default;
    virtual int SetterCount() const = 0;
    virtual void Set(int setter, float value) = 0;
    virtual void SetLegal() = 0;
    virtual void Prepare(int rate) = 0;
    virtual void Reset() = 0;
    virtual void Process(void* data, long bytes, dsp::PcmLayout layout) = 0;
};

// The effect's row setters (its kRowSetters) with one page-legal sweeping value each.
template <class Dsp>
class SubjectOf : public Subject {
  public:
    // Taken from the effect's own setter table, so an effect that gains a row setter is covered by
    // the setter loops without a change here.
    static constexpr size_t kCount = Dsp::kRowSetters.size();

    explicit SubjectOf(const std::array<float, kCount>& legal) : legal_(legal) {}

    int SetterCount() const override { return static_cast<int>(kCount); }
    // The table holds pointers to member functions of the controls. The index must lie in 0 to
    // SetterCount() - 1; nothing here checks it.
    void Set(int setter, float value) override {
        (dsp_.controls().*Dsp::kRowSetters[setter])(value);
    }
    // Applies the values in table order, each through the same path as a single Set, so it also
    // overwrites whatever an earlier Set left in a row.
    void SetLegal() override {
        for (size_t i = 0; i < kCount; ++i) Set(static_cast<int>(i), legal_[i]);
    }
    void Prepare(int rate) override { dsp_.Prepare(rate); }
    void Reset() override { dsp_.Reset(); }
    void Process(void* data, long bytes, dsp::PcmLayout layout) override {
        dsp_.Process(data, bytes, layout, 1.0, 1.0);
    }

  private:
    Dsp dsp_;
    std::array<float, kCount> legal_;
};

// The array size comes from the effect's setter table. A list with too many values does not
// compile, but one with too few compiles and fills the rest with 0, so keep one value per setter.
template <class Dsp>
std::unique_ptr<Subject> Make(const std::array<float, SubjectOf<Dsp>::kCount>& legal) {
    return std::make_unique<SubjectOf<Dsp>>(legal);
}

struct Effect {
    const char* name;
    // Builds a fresh effect on each call, so no state carries over from one case to the next. A
    // lambda without captures converts to this plain pointer.
    std::unique_ptr<Subject> (*make)();
};

// The tests below pick out "Chorus", "Flanger" and "Phaser" by comparing these names, so renaming
// one of them changes which cases run. Values follow the order of the effect's row setters.
const Effect kEffects[] = {
    {"Chorus",
     [] {
         return Make<chorus::ChorusDsp>({3.0f, 700.0f, 20.0f, 60.0f, 6000.0f});
     }},
    {"Flanger",
     [] {
         return Make<flanger::FlangerDsp>({1.5f, 900.0f, 60.0f, 50.0f});
     }},
    {"Vibrato",
     [] {
         return Make<vibrato::VibratoDsp>({4.0f, 60.0f});
     }},
    {"Phaser",
     [] {
         return Make<phaser::PhaserDsp>({2.0f, 6.0f, 300.0f, 70.0f});
     }},
    {"Tremolo",
     [] {
         return Make<tremolo::TremoloDsp>({6.0f, 90.0f});
     }},
    {"rotator",
     [] {
         return Make<rotator::RotatorDsp>({20.0f, 3.0f, 80.0f});
     }},
};

// A linear congruential generator whose unsigned arithmetic wraps. The seed restarts at 99 on
// every call, so equal lengths give equal buffers. The shift leaves a signed 24-bit number, at
// most 8388608 in size, and 8388608 / 33554432 puts the peak at 0.25.
std::vector<float> Noise(long samples) {
    std::vector<float> out(samples);
    std::uint32_t seed = 99;
    for (auto& v : out) {
        seed = seed * 1664525u + 1013904223u;
        v = static_cast<float>(static_cast<std::int32_t>(seed) >> 8) / 33554432.0f;
    }
    return out;
}

// The output is thrown away: this only drives the effect's state forward.
void RunNoise(Subject& subject, long frames, int channels) {
    auto buffer = Noise(frames * channels);
    subject.Process(buffer.data(), static_cast<long>(buffer.size() * sizeof(float)),
                    dsp::PcmLayout{channels, 4});
}

// Buffers of noise until one comes out finite and bounded; false if none does in time.
bool ReturnsToNormal(Subject& subject, int rate) {
    // Gives the effect up to 64 x 4096 = 262144 frames to recover, and below 100 Hz another 65536
    // after each failed attempt.
    for (int attempt = 0; attempt < 64; ++attempt) {
        auto buffer = Noise(2 * 4096);
        subject.Process(buffer.data(), static_cast<long>(buffer.size() * sizeof(float)),
                        dsp::PcmLayout{2, 4});
        bool normal = true;
        // The limit is 32 times the noise peak of 0.25, so feedback gain passes while a runaway
        // state does not. NaN and infinity fail on isfinite.
        for (const float v : buffer) normal = normal && std::isfinite(v) && std::fabs(v) <= 8.0f;
        if (normal) return true;
        // At the lowest rates a glide back takes a few more frames than the attempts give.
        if (rate < 100) RunNoise(subject, 1 << 16, 2);
    }
    return false;
}

TEST(ModulationSuite, ValuesNoPageAllowsNeitherHangNorLeaveATableOrRing) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), kInf, -kInf, 1e30f, -1e30f};
    for (const Effect& effect : kEffects) {
        for (const int rate : {1, 8000, 44100, 384000}) {
            // The count is a virtual member, so one throwaway effect is built just to ask for it.
            const int setters = effect.make()->SetterCount();
            for (int setter = 0; setter < setters; ++setter) {
                for (const float value : bad) {
                    auto subject = effect.make();
                    subject->Prepare(rate);
                    subject->SetLegal();
                    subject->Reset();
                    // Set after the reset, so the first runs meet the bad value in a stream that
                    // began with legal ones. The reset further down then makes the effect start
                    // with the bad value already in its controls.
                    subject->Set(setter, value);
                    RunNoise(*subject, 2048, 2);
                    // The same object goes from stereo to mono and back to stereo, so state left
                    // by one channel count is met by the other.
                    RunNoise(*subject, 512, 1);
                    subject->Reset();
                    RunNoise(*subject, 512, 2);
                    subject->SetLegal();
                    subject->Reset();
                    // Recovery is asked for only after legal values and a reset. EXPECT lets the
                    // remaining combinations run after a failure, and the message names the one
                    // that failed.
                    EXPECT_TRUE(ReturnsToNormal(*subject, rate))
                        << effect.name << " at " << rate << " Hz, setter " << setter << " = "
                        << value;
                }
            }
        }
    }
}

TEST(ModulationSuite, PageLegalValuesAtEveryRateStayInsideTheirTablesAndRings) {
    // 2000 Hz oscillators on streams below 2000 Hz, and the longest delays at 384 kHz. (The
    // phaser reads no table or ring.)
    for (const Effect& effect : kEffects) {
        if (std::string(effect.name) == "Phaser") continue;
        for (const int rate : {1, 1000, 384000}) {
            auto subject = effect.make();
            subject->Prepare(rate);
            subject->SetLegal();
            subject->Set(0, 2000.0f);
            if (std::string(effect.name) == "Chorus") {
                subject->Set(1, 1024.0f);
                subject->Set(2, 100.0f);
            }
            subject->Reset();
            // 40000 stereo frames last about 0.1 seconds at 384 kHz.
            auto buffer = Noise(2 * 40000);
            subject->Process(buffer.data(), static_cast<long>(buffer.size() * sizeof(float)),
                             dsp::PcmLayout{2, 4});
            // ASSERT ends the test at the first bad sample instead of reporting up to 80000 of
            // them.
            for (const float v : buffer) ASSERT_TRUE(std::isfinite(v)) << effect.name << rate;
        }
    }
}

TEST(ModulationSuite, ANonFiniteFeedbackStateIsClearedAfterItsBuffer) {
    // Samples near the float limit overflow the feedback paths of the chorus, flanger and
    // phaser; the next buffer starts from a cleared state (and line) and sounds normally.
    for (const Effect& effect : kEffects) {
        const std::string name = effect.name;
        if (name != "Chorus" && name != "Flanger" && name != "Phaser") continue;
        // There is no Prepare here, so the effect runs at the rate it was constructed with.
        auto subject = effect.make();
        subject->SetLegal();
        subject->Set(0, 0.0f);
        subject->Reset();
        // A float ends near 3.4e38, so a single feedback step is enough. In the flanger's held
        // comb, with feedback 0.6, the second frame is 3e38 + 0.6 x 3e38 = 4.8e38, which becomes
        // infinity.
        auto loud = Constant(3000, 3e38f);
        subject->Process(loud.data(), static_cast<long>(loud.size() * sizeof(float)),
                         dsp::PcmLayout{2, 4});
        auto buffer = Noise(2 * 2000);
        subject->Process(buffer.data(), static_cast<long>(buffer.size() * sizeof(float)),
                         dsp::PcmLayout{2, 4});
        // A state left non-finite would be written as silence.
        EXPECT_GT(MaxAbs(buffer), 0.01) << effect.name;
        // The upper limit catches huge but finite remains of the loud buffer; the noise itself
        // peaks at 0.25.
        EXPECT_LT(MaxAbs(buffer), 100.0) << effect.name;
    }
}

// Runs once per sample type. The two channels carry different tones, so swapped or mixed-up
// channels at a split would show, and the 0.4 peaks leave headroom.
template <class Sample>
void ExpectBlockSizeInvariance() {
    const auto source = Interleave(Sine(6000, 440.0, 44100, 0.4), Sine(6000, 1250.0, 44100, 0.4));
    for (const Effect& effect : kEffects) {
        // The shared helper knows nothing of the effect, so the trace adds its name to any failure
        // reported inside.
        SCOPED_TRACE(effect.name);
        ExpectSameOutputForEverySplit<Sample>(
            source,
            [&] {
                auto subject = effect.make();
                subject->SetLegal();
                subject->Reset();
                return subject;
            },
            [](Subject& subject, Sample* data, long bytes) {
                // sizeof(Sample) gives the layout its sample width: 2 bytes for the 16-bit run and
                // 4 for the float run.
                subject.Process(data, bytes, dsp::PcmLayout{2, sizeof(Sample)});
            });
    }
}

TEST(ModulationSuite, BlockSizeInvariance) {
    ExpectBlockSizeInvariance<std::int16_t>();
    ExpectBlockSizeInvariance<float>();
}

}  // namespace
}  // namespace corvane::test
