/*
 * Runs the tube/tape saturation and derives its coefficients. Setters turn the stored parameters
 * into shared target words; the kernel glides its own state towards them and shapes each channel
 * at the raised rate. Process builds that kernel for one buffer and afterwards clears any channel
 * whose recursive state went non-finite. Prepare must come before Reset when the rate changes,
 * because Reset snaps the glides to the targets Prepare derives.
 */
#include "valvewarm_dsp.h"

#include <cmath>

#include "effects/harmonic/common/channel_kernel.h"
#include "effects/harmonic/common/harmonic_values.h"
#include "dsp/cubic_soft_clip.h"
#include "dsp/construction_rate.h"
#include "dsp/design_range.h"
#include "dsp/gain_follower.h"
#include "dsp/shaper_lookup.h"

namespace corvane::valvewarm {
namespace {

constexpr double kDcCornerHz = 5.0;
// The follower's corner at zero Warmth; more Warmth only lowers it.
constexpr double kFollowerCornerHz = 20000.0;

// Values outside 1 to 4 fail both tests and so behave like type 4: odd curve, no soft clip, no DC
// blocker.
bool IsTube(std::int32_t type) { return type == 1 || type == 2; }
bool SoftClips(std::int32_t type) { return type == 1 || type == 3; }

dsp::ShaperCurve CurveOf(std::int32_t type) {
    return IsTube(type) ? dsp::ShaperCurve::kOddEven : dsp::ShaperCurve::kOdd;
}

// The follower coefficient of a corner at 20000 (1 - W x 0.01 x factor)^2 Hz at the raised rate.
float WarmthCoefficient(double warmth, float factor, int oversample, float sampleRate) {
    // For Warmth 75 and factor 0.9, k is about 0.325 and the corner about 2112 Hz. Over 0 to 100
    // percent k stays at 0.1 or above, so squaring it never folds the range back.
    const double k = 1.0 - warmth * static_cast<double>(0.01f) * factor;
    return static_cast<float>(dsp::OnePoleCoefficient(
        kFollowerCornerHz * k * k, static_cast<double>(oversample) * sampleRate));
}

// Reads the type, factor and soft clip once per frame and the targets at every glide update.
class ValvewarmKernel : public harmonic::ChannelKernel<ValvewarmKernel> {
  public:
    // Borrows everything by reference, so it must not outlive the Process call that builds it.
    ValvewarmKernel(ValvewarmState& state, const ValvewarmControls& controls,
                    const dsp::ShaperGainTable& table,
                    const dsp::DcBlockerCoefficients<double>& dc) noexcept
        : s_(state), controls_(controls), table_(table), dc_(dc) {}

    // A snapshot shared by both channels, so a setter running in between cannot give left and
    // right different types or factors.
    struct Frame {
        dsp::ShaperLookup shaper;
        std::int32_t type;
        int factor;
        dsp::FollowerCoefficients rise, fall;
    };

    Frame BeginFrame() noexcept {
        // Drive and coefficients move only on a glide update, while type and factor below take
        // effect at the next frame.
        if (s_.smoother.Step()) {
            const auto& smoother = s_.smoother;
            s_.drive = smoother.Glide(s_.drive, controls_.driveTarget.Load());
            s_.fallCoef = smoother.Glide(s_.fallCoef, controls_.fallCoefTarget.Load());
            // Each keep weight is recomputed with its coefficient so that the pair still sums to
            // one.
            s_.fallKeep = 1.0f - s_.fallCoef;
            s_.riseCoef = smoother.Glide(s_.riseCoef, controls_.riseCoefTarget.Load());
            s_.riseKeep = 1.0f - s_.riseCoef;
        }
        // Loaded once, so that curve, soft clip and DC blocker agree within a frame.
        const std::int32_t type = controls_.curveSelect.Load();
        return {dsp::ShaperLookup(table_.Curve(CurveOf(type))),
                type,
                controls_.oversampleFactor.Load(),
                {s_.riseCoef, s_.riseKeep},
                {s_.fallCoef, s_.fallKeep}};
    }

    float Channel(const Frame& frame, int index, float x) noexcept {
        ValvewarmChannel& channel = s_.channels[index];
        const bool clip = SoftClips(frame.type);
        // The follower in a local, so that it stays in a register across the raised rate.
        float follower = channel.follower;
        float y = dsp::Oversampled(channel.bank, frame.factor, x * s_.drive, [&](float v) {
            // The table yields a gain, not an output: the follower smooths that gain and the
            // sample is multiplied by it. This runs at the raised rate, for which the coefficients
            // were derived.
            const float shaped =
                v * dsp::FollowRiseFall(follower, frame.shaper.Gain(v), frame.rise, frame.fall);
            return clip ? dsp::CubicSoftClip(shaped) : shaped;
        });
        // Without this write-back the next frame would start from the old gain.
        channel.follower = follower;
        // Applied after the return to the base rate, which is the rate Prepare designs the blocker
        // for.
        if (IsTube(frame.type)) {
            y = static_cast<float>(dsp::DcBlockerStep(dc_, channel.dc, static_cast<double>(y)));
        }
        return y;
    }

  private:
    ValvewarmState& s_;
    const ValvewarmControls& controls_;
    const dsp::ShaperGainTable& table_;
    const dsp::DcBlockerCoefficients<double>& dc_;
};

}  // namespace

// The follower restarts at 1, which is unity table gain.
void ValvewarmChannel::Reset() noexcept {
    bank.Reset();
    dc = {};
    follower = 1.0f;
}

bool ValvewarmChannel::StateFinite() const noexcept {
    return std::isfinite(follower) && std::isfinite(dc.x1) && std::isfinite(dc.y1);
}

// The target words have no useful initial values, so they are derived here before anyone reads
// them.
ValvewarmControls::ValvewarmControls() noexcept { SetSampleRate(44100.0f); }

// The rate is stored first because the setters read it. SetQualityLevel comes last and re-runs
// SetWarmth, so the final coefficients see both the stored type and the stored factor.
void ValvewarmControls::SetSampleRate(float sampleRate) noexcept {
    sampleRate_ = sampleRate;
    SetWarmth(warmth_);
    SetGain(gain_);
    SetSaturationType(saturationType_);
    SetQualityLevel(qualityLevel_);
}

// Keeps the value as given and derives from the adjusted one. At 75 percent with type 3 the rising
// corner is about 2112 Hz and the falling one about 4512 Hz.
void ValvewarmControls::SetWarmth(float percent) noexcept {
    warmth_ = percent;
    const double w = harmonic::DerivedFrom(percent, kDefaultWarmth);
    const std::int32_t type = curveSelect.Load();
    const int factor = oversampleFactor.Load();
    riseCoefTarget.Store(WarmthCoefficient(w, 0.9f, factor, sampleRate_));
    fallCoefTarget.Store(WarmthCoefficient(w, SoftClips(type) ? 0.7f : 0.6f, factor, sampleRate_));
}

void ValvewarmControls::SetGain(float db) noexcept {
    gain_ = db;
    // At 0 dB the drive is therefore 0.28 for tube types and 0.2 for the others.
    const float factor = IsTube(curveSelect.Load()) ? 0.28f : 0.2f;
    driveTarget.Store(static_cast<float>(harmonic::DecibelGain(db, kDefaultGain) * factor));
}

void ValvewarmControls::SetSaturationType(std::int32_t type) noexcept {
    saturationType_ = type;
    // Must precede the two calls below, which read the type from this word and not from the
    // member.
    curveSelect.Store(type);
    SetWarmth(warmth_);
    SetGain(gain_);
}

void ValvewarmControls::SetQualityLevel(std::int32_t quality) noexcept {
    qualityLevel_ = quality;
    // Quality 3 gives 1 << 2 = 4. The check also keeps the shift count from going negative.
    if (quality >= 1 && quality <= 3) oversampleFactor.Store(1 << (quality - 1));
    SetWarmth(warmth_);
}

ValvewarmDsp::ValvewarmDsp() noexcept {
    Prepare(dsp::kConstructionRate);
    Reset();
}

void ValvewarmDsp::Prepare(int sampleRate) noexcept {
    // The blocker and the controls must share this one rate. Running glides and histories are left
    // as they are until Reset.
    const int rate = dsp::DesignRate(sampleRate);
    state_.smoother.countdown = 0;
    dcDesign_ = dsp::DcBlockerDesign<double>(kDcCornerHz, static_cast<float>(rate));
    controls_.SetSampleRate(static_cast<float>(rate));
}

void ValvewarmDsp::Reset() noexcept {
    for (ValvewarmChannel& channel : state_.channels) channel.Reset();
    // Copies the targets directly, so the first frame does not glide in from old values.
    state_.drive = controls_.driveTarget.Load();
    state_.fallCoef = controls_.fallCoefTarget.Load();
    state_.fallKeep = 1.0f - state_.fallCoef;
    state_.riseCoef = controls_.riseCoefTarget.Load();
    state_.riseKeep = 1.0f - state_.riseCoef;
}

void ValvewarmDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                           double gainR) noexcept {
    ValvewarmKernel kernel(state_, controls_, table_, dcDesign_);
    dsp::PcmFrameLoop(data, length, layout, gainL, gainR, kernel, harmonic::kFrameLoopSettings);
    // A non-finite value must not stay in a recursive state; the FIR histories flush by
    // themselves, or with the channel's reset.
    for (ValvewarmChannel& channel : state_.channels) {
        // Checked once per buffer, not per sample; only the affected channel loses its history.
        if (!channel.StateFinite()) channel.Reset();
    }
}

}  // namespace corvane::valvewarm
