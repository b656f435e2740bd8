#include "sumdiff_dsp.h"

#include <cmath>

#include "dsp/biquad_targets.h"
#include "dsp/finite.h"
#include "dsp/walk_buffer.h"

namespace corvane::sumdiff {
namespace {

constexpr float kQuarterPi = 0.7853982f;

// The targets, with a non-finite one (from a stream) replaced by the weight now in use, so that
// a reset does not carry it into the weights.
MatrixWeights HeldTargets(const SumDiffControls& controls, const MatrixWeights& now) noexcept {
    return {dsp::FiniteOr(controls.sideGainTarget.Load(), now.sideGain),
            dsp::FiniteOr(controls.cosineTarget.Load(), now.cosine),
            dsp::FiniteOr(controls.sineTarget.Load(), now.sine)};
}

// Reads the controls as it goes: the swap flags at every frame, the period at every reload of
// the countdown and the targets at every update, so a setter takes effect mid-buffer too.
class SumDiffKernel {
  public:
    SumDiffKernel(const SumDiffState& state, const SumDiffControls& controls)
        : s_(state), controls_(controls) {}

    float Mono(float x) const { return x; }

    void Stereo(float& left, float& right) {
        // A new period counts from the next reload of the countdown.
        if (s_.smoother.countdown <= 0) s_.smoother.period = controls_.period.Load();
        if (s_.smoother.Step()) Glide();
        const bool swapInputs = controls_.inputSwap.Load() == 1;
        const bool swapOutputs = controls_.outputSwap.Load() == 1;
        const MatrixWeights& w = s_.smoothed;
        const float mid = swapInputs ? right : left;
        const float side = w.sideGain * (swapInputs ? left : right);
        const float sum = mid + side;
        const float difference = mid - side;
        left = (swapOutputs ? difference : sum) * w.cosine;
        right = (swapOutputs ? sum : difference) * w.sine;
    }

    const SumDiffState& state() const { return s_; }

  private:
    void Glide() {
        const auto& smoother = s_.smoother;
        MatrixWeights& w = s_.smoothed;
        w.sideGain = smoother.GlideFinite(w.sideGain, controls_.sideGainTarget.Load());
        w.cosine = smoother.GlideFinite(w.cosine, controls_.cosineTarget.Load());
        w.sine = smoother.GlideFinite(w.sine, controls_.sineTarget.Load());
    }

    SumDiffState s_;
    const SumDiffControls& controls_;
};

}  // namespace

MatrixWeights MatrixTargets(float centerPosDegrees, float sideVolumeDb) noexcept {
    const float theta = centerPosDegrees * kQuarterPi / 90.0f + kQuarterPi;
    return {std::pow(10.0f, sideVolumeDb * 0.05f), std::cos(theta), std::sin(theta)};
}

void SumDiffControls::SetCenterPos(float degrees) noexcept {
    centerPos_ = degrees;
    Retarget();
}

void SumDiffControls::SetSideVolume(float db) noexcept {
    sideVolume_ = db;
    Retarget();
}

void SumDiffControls::SetSmoothing(float frames) noexcept {
    period.Store(dsp::SmoothingPeriod(frames));
}

MatrixWeights SumDiffControls::targets() const noexcept {
    return {sideGainTarget.Load(), cosineTarget.Load(), sineTarget.Load()};
}

void SumDiffControls::Retarget() noexcept {
    const MatrixWeights t = MatrixTargets(centerPos_, sideVolume_);
    sideGainTarget.Store(t.sideGain);
    cosineTarget.Store(t.cosine);
    sineTarget.Store(t.sine);
}

void SumDiffDsp::Reset() noexcept {
    state_.smoothed = HeldTargets(controls_, state_.smoothed);
    state_.smoother.countdown = 0;
}

void SumDiffDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                         double gainR) noexcept {
    dsp::WalkBuffer(state_, SumDiffKernel(state_, controls_), data, length, layout, gainL, gainR);
}

}  // namespace corvane::sumdiff
