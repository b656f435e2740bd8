// The stereo balance's processing: each channel is scaled by its own gliding gain. The first
// row ("R-LGain") sets the right channel's gain and the second ("R+LGain") the left's, both in
// percent. Mono frames only receive their level.
//
// Use from the filter: the setters call SetRMinusLGain and SetRPlusLGain under the filter lock;
// StartStreaming and a discontinuity call ResetState; every buffer calls Process with the two
// level gains.
#pragma once

#include "dsp/control_smoother.h"
#include "dsp/pcm_frame_loop.h"
#include "dsp/shared_word.h"

namespace corvane::balancer {

// Written by the filter's setters; the streaming thread reads each target whole at every
// glide update.
struct BalancerControls {
    // RMinusLGain / 100.
    SharedFloat rightGainTarget{0.5f};
    // RPlusLGain / 100.
    SharedFloat leftGainTarget{0.5f};
};

// Owned by the streaming thread.
struct BalancerState {
    float leftGain = 0.5f;
    float rightGain = 0.5f;
    dsp::ControlSmoother<dsp::SmootherForm::kB> smoother{0, 44, 0.1f, 0.9f};
};

class BalancerDsp {
  public:
    void SetRMinusLGain(float percent) noexcept {
        controls_.rightGainTarget.Store(percent * 0.01f);
    }
    void SetRPlusLGain(float percent) noexcept { controls_.leftGainTarget.Store(percent * 0.01f); }

    const BalancerControls& controls() const noexcept { return controls_; }
    const BalancerState& state() const noexcept { return state_; }

    // Only the countdown restarts: the gains go on gliding from where they stand.
    void ResetState() noexcept { state_.smoother.countdown = 0; }
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    BalancerControls controls_;
    BalancerState state_;
};

}  // namespace corvane::balancer
