// The mid/side matrix's processing: one input channel is the mid signal M, the other, scaled by
// the side gain g, the side signal S; the outputs are (M + S) x c and (M - S) x s, with c and s
// the cosine and sine of the centre angle (-90 degrees: c = 1, s = 0; +90: c = 0, s = 1). The two
// swap flags exchange the input roles and the output roles; only a flag of exactly 1 swaps.
// Mono frames only receive their level.
//
// The processing lifecycle every effect follows (see EffectFilter): the setters call controls()
// under the filter lock, Reset runs at StartStreaming and every discontinuity, Process walks each
// buffer with the two level gains. Nothing depends on the rate.
#pragma once

#include <array>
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
class SumDiffControls {
  public:
    SharedFloat sideGainTarget;
    SharedFloat cosineTarget;
    SharedFloat sineTarget;
    // Frames between glide updates; 0 updates every frame.
    SharedInt period{40};
    SharedInt inputSwap{0};
    SharedInt outputSwap{0};

    SumDiffControls() noexcept { Retarget(); }

    // Working copies, then the targets from both.
    void SetCenterPos(float degrees) noexcept;
    void SetSideVolume(float db) noexcept;
    // The period is trunc(frames); the running countdown goes on.
    void SetSmoothing(float frames) noexcept;
    void SetInputSwap(std::int32_t flag) noexcept { inputSwap.Store(flag); }
    void SetOutputSwap(std::int32_t flag) noexcept { outputSwap.Store(flag); }

    MatrixWeights targets() const noexcept;

  private:
    void Retarget() noexcept;

    float centerPos_ = 0.0f;
    float sideVolume_ = 0.0f;
};

// Owned by the streaming thread (and Reset before streaming starts).
struct SumDiffState {
    MatrixWeights smoothed{};
    dsp::ControlSmoother<dsp::SmootherForm::kA> smoother{0, 40, 0.01f, 0.99f};
};

class SumDiffDsp {
  public:
    // The value setters of the rows, in row order, and of the effect's own words (the swap
    // flags), in block order.
    static constexpr std::array kRowSetters = {&SumDiffControls::SetCenterPos,
                                               &SumDiffControls::SetSideVolume,
                                               &SumDiffControls::SetSmoothing};
    static constexpr std::array kWordSetters = {&SumDiffControls::SetInputSwap,
                                                &SumDiffControls::SetOutputSwap};

    SumDiffDsp() noexcept { Reset(); }

    SumDiffControls& controls() noexcept { return controls_; }
    MatrixWeights targets() const noexcept { return controls_.targets(); }
    const SumDiffState& state() const noexcept { return state_; }

    void Prepare(int /*sampleRate*/) noexcept {}
    // The smoothed weights snap to the targets and the countdown restarts; there is no history.
    void Reset() noexcept;
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    SumDiffControls controls_;
    SumDiffState state_;
};

}  // namespace corvane::sumdiff
