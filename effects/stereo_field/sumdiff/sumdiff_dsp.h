// The mid/side matrix's processing: one input channel is the mid signal M, the other, scaled by
// the side gain g, the side signal S; the outputs are (M + S) x c and (M - S) x s, with c and s
// the cosine and sine of the centre angle (-90 degrees: c = 1, s = 0; +90: c = 0, s = 1). The two
// swap flags exchange the input roles and the output roles; only a flag of exactly 1 swaps.
// Mono frames only receive their level.
//
// Use from the filter: the setters call SetCenterPos, SetSideVolume, SetSmoothing and the flag
// setters under the filter lock; StartStreaming and a discontinuity call ResetState; every buffer
// calls Process with the two level gains.
#pragma once

#include <cstdint>

#include "dsp/control_smoother.h"
#include "dsp/pcm_frame_loop.h"
#include "dsp/shared_word.h"

namespace corvane::sumdiff {

struct MatrixWeights {
    float sideGain;
    float cosine;
    float sine;
};

// Targets for a centre angle in degrees and a side volume in dB.
MatrixWeights MatrixTargets(float centerPosDegrees, float sideVolumeDb) noexcept;

// Written by the filter's setters; the streaming thread reads each word whole: the swap flags
// every frame, the period at every countdown reload, the targets at every glide update.
struct SumDiffControls {
    SharedFloat sideGainTarget;
    SharedFloat cosineTarget;
    SharedFloat sineTarget;
    // Frames between glide updates; 0 updates every frame.
    SharedInt period{40};
    SharedInt inputSwap{0};
    SharedInt outputSwap{0};
};

// Owned by the streaming thread (and ResetState before streaming starts).
struct SumDiffState {
    MatrixWeights smoothed{};
    dsp::ControlSmoother<dsp::SmootherForm::kA> smoother{0, 40, 0.01f, 0.99f};
};

class SumDiffDsp {
  public:
    SumDiffDsp() noexcept;

    // Working copies, then the targets from both.
    void SetCenterPos(float degrees) noexcept;
    void SetSideVolume(float db) noexcept;
    // The period is trunc(frames); the running countdown goes on.
    void SetSmoothing(float frames) noexcept;
    void SetInputSwap(int flag) noexcept { controls_.inputSwap.Store(flag); }
    void SetOutputSwap(int flag) noexcept { controls_.outputSwap.Store(flag); }

    MatrixWeights targets() const noexcept;
    const SumDiffState& state() const noexcept { return state_; }

    // The smoothed weights snap to the targets and the countdown restarts; there is no history.
    void ResetState() noexcept;
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    void Retarget() noexcept;

    float centerPos_ = 0.0f;
    float sideVolume_ = 0.0f;
    SumDiffControls controls_;
    SumDiffState state_;
};

}  // namespace corvane::sumdiff
