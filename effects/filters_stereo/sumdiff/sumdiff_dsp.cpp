/*
 * Mixes a mid and a side signal into left and right as a weighted sum and difference. The setters
 * turn degrees and decibels into three target weights and store them in the shared words of
 * controls_. For each buffer, Process loads those words once, runs a kernel on a copy of state_
 * and then copies the state back, so a glide continues from one buffer to the next.
 */
#include "sumdiff_dsp.h"

#include <cmath>

#include "dsp/biquad_targets.h"
#include "dsp/finite.h"

namespace corvane::sumdiff {
namespace {

constexpr float kQuarterPi = 0.7853982f;

// Works on its own copy of the state, so the caller must take state() back after the loop or the
// glide's progress is lost. The targets and swap flags stay fixed for the kernel's lifetime, which
// is one buffer.
class SumDiffKernel {
  public:
    SumDiffKernel(const SumDiffState& state, const MatrixWeights& targets, bool swapInputs,
                  bool swapOutputs)
        : s_(state), targets_(targets), swapInputs_(swapInputs), swapOutputs_(swapOutputs) {}

    // Passes the sample through without stepping the smoother, so mono frames do not advance a
    // glide.
    float Mono(float x) const { return x; }

    void Stereo(float& left, float& right) {
        if (s_.smoother.Step()) Glide();
        const MatrixWeights& w = s_.smoothed;
        const float mid = swapInputs_ ? right : left;
        const float side = w.sideGain * (swapInputs_ ? left : right);
        const float sum = mid + side;
        const float difference = mid - side;
        // The weights stay with their channels: a swap exchanges only sum and difference, while
        // left keeps the cosine and right the sine. With weights 1, 0.7071 and 0.7071, mid 1 and
        // side 0.5 give 1.061 on the left and 0.354 on the right.
        left = (swapOutputs_ ? difference : sum) * w.cosine;
        right = (swapOutputs_ ? sum : difference) * w.sine;
    }

    const SumDiffState& state() const { return s_; }

  private:
    void Glide() {
        const auto& smoother = s_.smoother;
        MatrixWeights& w = s_.smoothed;
        w.sideGain = smoother.Glide(w.sideGain, targets_.sideGain);
        w.cosine = smoother.Glide(w.cosine, targets_.cosine);
        w.sine = smoother.Glide(w.sine, targets_.sine);
    }

    SumDiffState s_;
    const MatrixWeights targets_;
    const bool swapInputs_;
    const bool swapOutputs_;
};

}  // namespace

MatrixWeights MatrixTargets(float centerPosDegrees, float sideVolumeDb) noexcept {
    // Maps -90..90 degrees onto 0..pi/2: -90 gives cosine 1 and sine 0 (left only), 0 gives 0.7071
    // for both. Past either end one weight turns negative, which inverts that channel.
    const float theta = centerPosDegrees * kQuarterPi / 90.0f + kQuarterPi;
    return {std::pow(10.0f, sideVolumeDb * 0.05f), std::cos(theta), std::sin(theta)};
}

SumDiffDsp::SumDiffDsp() noexcept {
    // Must come before ResetState, which copies the targets into the working weights.
    Retarget();
    ResetState();
}

void SumDiffDsp::SetCenterPos(float degrees) noexcept {
    centerPos_ = degrees;
    Retarget();
}

void SumDiffDsp::SetSideVolume(float db) noexcept {
    sideVolume_ = db;
    Retarget();
}

void SumDiffDsp::SetSmoothing(float frames) noexcept {
    controls_.period.Store(dsp::SmoothingPeriod(frames));
}

MatrixWeights SumDiffDsp::targets() const noexcept {
    return {controls_.sideGainTarget.Load(), controls_.cosineTarget.Load(),
            controls_.sineTarget.Load()};
}

// The targets, with a non-finite one (from a stream) replaced by the value now in use, so that
// neither a glide nor a reset carries it into the weights.
MatrixWeights SumDiffDsp::FiniteTargets() const noexcept {
    const MatrixWeights loaded = targets();
    const MatrixWeights& now = state_.smoothed;
    return {dsp::FiniteOr(loaded.sideGain, now.sideGain), dsp::FiniteOr(loaded.cosine, now.cosine),
            dsp::FiniteOr(loaded.sine, now.sine)};
}

void SumDiffDsp::ResetState() noexcept {
    state_.smoothed = FiniteTargets();
    state_.smoother.countdown = 0;
}

void SumDiffDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                         double gainR) noexcept {
    const MatrixWeights held = FiniteTargets();
    // Set before the kernel is built, because the kernel copies state_ and would otherwise run
    // this buffer with the old period.
    state_.smoother.period = controls_.period.Load();
    SumDiffKernel kernel(state_, held, controls_.inputSwap.Load() == 1,
                         controls_.outputSwap.Load() == 1);
    dsp::PcmFrameLoop(data, length, layout, gainL, gainR, kernel);
    state_ = kernel.state();
}

void SumDiffDsp::Retarget() noexcept {
    const MatrixWeights t = MatrixTargets(centerPos_, sideVolume_);
    controls_.sideGainTarget.Store(t.sideGain);
    controls_.cosineTarget.Store(t.cosine);
    controls_.sineTarget.Store(t.sine);
}

}  // namespace corvane::sumdiff
