/*
 * Splits each channel at the crossover, distorts the high band at a normalised level and adds it
 * back to the delayed low band. GlistenControls stores the setters' raw values and publishes
 * derived targets in shared words; GlistenKernel, built anew for each buffer, loads them and
 * carries GlistenState from frame to frame, gliding drive, mix gain and crossover toward them.
 * Prepare has to run before Reset, since Reset copies the targets that Prepare derives. Process
 * ends by resetting a channel whose recursive state went non-finite.
 */
#include "glisten_dsp.h"

#include <cmath>
#include <numbers>

#include "effects/harmonic/common/channel_kernel.h"
#include "effects/harmonic/common/harmonic_values.h"
#include "dsp/construction_rate.h"
#include "dsp/design_range.h"
#include "dsp/finite.h"
#include "dsp/gain_follower.h"
#include "dsp/shaper_lookup.h"

namespace corvane::glisten {
namespace {

constexpr float kDcCornerHz = 50.0f;
constexpr double kFollowerCornerHz = 20000.0;
// Derivations read Harmonics within this range, so that the drive stays finite.
constexpr double kHarmonicsLimit = 1e6;
// The mix gain divides by Harmonics x 0.01 + 1, kept this far from 0.
constexpr double kSmallestMixDivisor = 1e-6;
constexpr double kLowestThreshold = 1e-10;
constexpr double kHighestThreshold = 1e10;

dsp::ShaperCurve CurveOf(std::int32_t type) {
    return type == 1 ? dsp::ShaperCurve::kOddEven : dsp::ShaperCurve::kOdd;
}

// Reads the curve, factor and follower once per frame, the targets at every glide update and
// the threshold at every block end.
class GlistenKernel : public harmonic::ChannelKernel<GlistenKernel> {
  public:
    GlistenKernel(GlistenState& state, const GlistenControls& controls,
                  const dsp::ShaperGainTable& table, const dsp::DcBlockerCoefficients<float>& dc,
                  float releaseCoef) noexcept
        : s_(state),
          controls_(controls),
          table_(table),
          dc_(dc),
          law_{releaseCoef, 1.0f - releaseCoef, controls.threshold.Load()} {}

    // The shared words are loaded once per frame into this, so that a setter running in mid-frame
    // cannot give the two channels different curves or factors.
    struct Frame {
        dsp::ShaperLookup shaper;
        bool curveA;
        int factor;
        dsp::FollowerCoefficients follower;
    };

    Frame BeginFrame() noexcept {
        if (s_.smoother.Step()) {
            const auto& k = s_.smoother;
            s_.drive = harmonic::GlideInDouble(k, s_.drive, controls_.driveTarget.Load());
            s_.mixGain = harmonic::GlideInDouble(k, s_.mixGain, controls_.mixGainTarget.Load());
            harmonic::GlideCrossover(k, s_.crossover, controls_.crossoverTargets);
        }
        // Copied into the law, which reads the threshold twice, to invert it and to compare with
        // it; both reads have to see one value.
        law_.threshold = controls_.threshold.Load();
        const std::int32_t type = controls_.curveSelect.Load();
        return {dsp::ShaperLookup(table_.Curve(CurveOf(type))),
                type == 1,
                controls_.oversampleFactor.Load(),
                {controls_.followerCoef.Load(), controls_.followerKeep.Load()}};
    }

    float Channel(const Frame& frame, int index, float x) noexcept {
        GlistenChannel& channel = s_.channels[index];
        float low, high;
        dsp::CrossoverStep(s_.crossover, channel.crossover, -0.5f * x, low, high);
        // Step leaves the window positions and gains that Unnormalise reads below, so it has to
        // run first, once per frame.
        float h = channel.normaliser.Step(high, law_);
        low = channel.normaliser.lowDelay.PushPop(low);
        // The follower in a local, so that it stays in a register across the raised rate.
        float follower = channel.follower;
        // The table yields a gain, not an output: each sample at the raised rate is multiplied by
        // its smoothed gain, so the follower runs at that rate too.
        h = dsp::Oversampled(channel.bank, frame.factor, s_.drive * h, [&](float v) {
            return v * dsp::FollowSymmetric(follower, frame.shaper.Gain(v), frame.follower);
        });
        channel.follower = follower;
        // The odd-even curve is asymmetric and can add a DC offset; the blocker's history stands
        // still while the other curve is selected.
        if (frame.curveA) h = dsp::DcBlockerStep(dc_, channel.dc, h);
        // The oversampler's filters delay the high band, so the low band waits as long; at factor
        // 1 there is nothing to make up.
        if (frame.factor == 2) {
            low = channel.bank.delay2x.PushPop(low);
        } else if (frame.factor == 4) {
            low = channel.bank.delay4x.PushPop(low);
        }
        return channel.normaliser.Unnormalise(h) * s_.mixGain + low;
    }

  private:
    GlistenState& s_;
    const GlistenControls& controls_;
    const dsp::ShaperGainTable& table_;
    const dsp::DcBlockerCoefficients<float>& dc_;
    NormaliserLaw law_;
};

}  // namespace

GlistenControls::GlistenControls() noexcept { SetSampleRate(44100.0f); }

// The rate and pi over it are set first because the setters below derive from them; each setter
// gets back its own stored value, so only the targets change.
void GlistenControls::SetSampleRate(float sampleRate) noexcept {
    sampleRate_ = sampleRate;
    piOverRate_ = static_cast<float>(std::numbers::pi / sampleRate);
    // The type before the quality, so that the follower ends at the final factor.
    SetSpectralMix(spectralMix_);
    SetCrossover(crossover_);
    SetHarmonics(harmonics_);
    SetDynamics(dynamics_);
    SetHarmonicType(harmonicType_);
    SetQualityLevel(qualityLevel_);
}

void GlistenControls::SetHarmonics(float percent) noexcept {
    harmonics_ = percent;
    const double h =
        harmonic::DerivedFrom(percent, kDefaultHarmonics, -kHarmonicsLimit, kHarmonicsLimit);
    // 55 % gives 0.2 + 55 x 0.02 x 0.8 = 1.08, and 0 % still drives at 0.2.
    driveTarget.Store(static_cast<float>(0.2f + h * 0.02 * (1.0 - 0.2)));
    SetSpectralMix(spectralMix_);
}

void GlistenControls::SetDynamics(float percent) noexcept {
    dynamics_ = percent;
    const double d = harmonic::DerivedFrom(percent, kDefaultDynamics);
    // The level runs from -20 dB at 0 % to 0 dB at 100 %: 75 % gives 10^-0.25, about 0.562, and 0
    // % gives 0.1.
    const double t = std::pow(10.0, (1.0 - d * 0.01) * -20.0 * 0.05);
    threshold.Store(static_cast<float>(
        harmonic::DerivedFrom(static_cast<float>(t), 1.0f, kLowestThreshold, kHighestThreshold)));
}

void GlistenControls::SetCrossover(float hz) noexcept {
    crossover_ = hz;
    crossoverTargets.Design(hz, kDefaultCrossover, piOverRate_);
}

void GlistenControls::SetSpectralMix(float db) noexcept {
    spectralMix_ = db;
    const double h =
        harmonic::DerivedFrom(harmonics_, kDefaultHarmonics, -kHarmonicsLimit, kHarmonicsLimit);
    // More drive means less mix gain: 55 % and -2 dB give 0.794 / 1.55, about 0.512. At -100 % the
    // sum is 0 and is replaced by 1e-6.
    double divisor = h * 0.01 + 1.0;
    if (std::fabs(divisor) < kSmallestMixDivisor) {
        divisor = std::signbit(divisor) ? -kSmallestMixDivisor : kSmallestMixDivisor;
    }
    mixGainTarget.Store(
        static_cast<float>(harmonic::DecibelGain(db, kDefaultSpectralMix) / divisor));
}

void GlistenControls::SetHarmonicType(std::int32_t type) noexcept {
    harmonicType_ = type;
    curveSelect.Store(type);
    DeriveFollower();
}

void GlistenControls::SetQualityLevel(std::int32_t quality) noexcept {
    qualityLevel_ = quality;
    if (quality >= 1 && quality <= 3) oversampleFactor.Store(1 << (quality - 1));
    DeriveFollower();
}

// The corner is 800 Hz for type 1 and 1800 Hz otherwise, designed at the sample rate times the
// factor, so a change of type, quality or rate has to come through here.
void GlistenControls::DeriveFollower() noexcept {
    const double k = curveSelect.Load() == 1 ? 0.2f : 0.3f;
    const double a = dsp::OnePoleCoefficient(
        kFollowerCornerHz * k * k, static_cast<double>(oversampleFactor.Load()) * sampleRate_);
    followerCoef.Store(static_cast<float>(a));
    followerKeep.Store(static_cast<float>(1.0 - a));
}

void GlistenChannel::Reset() noexcept {
    crossover = {};
    normaliser.Reset();
    bank.Reset();
    // Starts from the neutral gain 1; from 0 the high band would be muted until the follower rose.
    follower = 1.0f;
    dc = {};
}

bool GlistenChannel::StateFinite() const noexcept {
    return dsp::AllFinite({crossover.s, crossover.s1, crossover.s2, follower, dc.x1, dc.y1}) &&
           normaliser.EnvelopesFinite();
}

GlistenDsp::GlistenDsp() noexcept {
    Prepare(dsp::kConstructionRate);
    Reset();
}

void GlistenDsp::Prepare(int sampleRate) noexcept {
    const float rate = static_cast<float>(dsp::DesignRate(sampleRate));
    dcDesign_ = dsp::DcBlockerDesign<float>(kDcCornerHz, rate);
    releaseCoef_ = NormaliserRelease(rate);
    for (GlistenChannel& channel : state_.channels) channel.normaliser.Reset();
    state_.smoother = harmonic::kSmoother;
    controls_.SetSampleRate(rate);
}

void GlistenDsp::Reset() noexcept {
    for (GlistenChannel& channel : state_.channels) channel.Reset();
    // Without these copies the first frames would glide from the previous settings to the current
    // ones.
    state_.crossover = controls_.crossoverTargets.Load();
    state_.mixGain = controls_.mixGainTarget.Load();
    state_.drive = controls_.driveTarget.Load();
    state_.smoother.countdown = 0;
}

void GlistenDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                         double gainR) noexcept {
    GlistenKernel kernel(state_, controls_, table_, dcDesign_, releaseCoef_);
    dsp::PcmFrameLoop(data, length, layout, gainL, gainR, kernel, harmonic::kFrameLoopSettings);
    // A non-finite value must not stay in a recursive state; the FIR histories flush by
    // themselves, or with the channel's reset.
    for (GlistenChannel& channel : state_.channels) {
        // Channels are checked apart, so that a bad one leaves the other's histories alone.
        if (!channel.StateFinite()) channel.Reset();
    }
}

}  // namespace corvane::glisten
