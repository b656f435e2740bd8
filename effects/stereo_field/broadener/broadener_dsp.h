// The stereo broadener's processing: each stereo frame is split into sum and difference, the
// difference (side) runs through a gliding Butterworth high-pass and is scaled by the side level,
// and left and right are rebuilt as (sum +- side) / 2. Mono frames only receive their level.
//
// Use from the filter: the setters store into controls() under the filter lock; StartStreaming
// and a discontinuity call ResetState; every buffer calls UpdateCoefficients with the current
// rate and then Process with the two level gains.
#pragma once

#include "dsp/butterworth_high_pass.h"
#include "dsp/control_smoother.h"
#include "dsp/pcm_frame_loop.h"
#include "dsp/shared_word.h"

namespace corvane::broadener {

// Written by the filter's setters; the streaming thread reads each word whole: the side level
// at every glide update, the cut-off once per buffer.
struct BroadenerControls {
    SharedFloat sideLevelTarget{1.0f};
    // LowCut / 6000: 0.1 is 600 Hz.
    SharedFloat cutoffWorking{0.1f};

    void SetSLevel(float value) noexcept { sideLevelTarget.Store(value); }
    void SetLowCut(float hz) noexcept {
        cutoffWorking.Store(static_cast<float>(hz * (1.0 / 6000.0)));
    }
};

// Owned by the streaming thread (and ResetState before streaming starts).
struct BroadenerState {
    // Filters the side signal.
    dsp::ButterworthHighPass highPass;
    float sideLevel = 1.0f;
    dsp::ControlSmoother<dsp::SmootherForm::kA> smoother{0, 44, 0.1f, 0.9f};
};

class BroadenerDsp {
  public:
    BroadenerDsp() noexcept;

    BroadenerControls& controls() noexcept { return controls_; }
    const BroadenerState& state() const noexcept { return state_; }

    // Coefficients and the smoothed design snap to the targets, the history clears; the side
    // level goes on gliding from where it stands.
    void ResetState() noexcept;
    // Designs the targets for the working cut-off at this rate.
    void UpdateCoefficients(int sampleRate) noexcept;
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    BroadenerControls controls_;
    BroadenerState state_;
};

}  // namespace corvane::broadener
