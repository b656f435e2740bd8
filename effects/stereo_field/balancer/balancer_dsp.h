// The stereo balance's processing: each channel is scaled by its own gliding gain. The first
// row ("R-LGain") sets the right channel's gain and the second ("R+LGain") the left's, both in
// percent. Mono frames only receive their level.
//
// The processing lifecycle every effect follows (see EffectFilter): the setters call controls()
// under the filter lock, Reset runs at StartStreaming and every discontinuity, Process walks each
// buffer with the two level gains. Nothing depends on the rate.
#pragma once

#include <array>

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

    void SetRMinusLGain(float percent) noexcept { rightGainTarget.Store(percent * 0.01f); }
    void SetRPlusLGain(float percent) noexcept { leftGainTarget.Store(percent * 0.01f); }
};

// Owned by the streaming thread.
struct BalancerState {
    float leftGain = 0.5f;
    float rightGain = 0.5f;
    dsp::ControlSmoother<dsp::SmootherForm::kB> smoother{0, 44, 0.1f, 0.9f};
};

class BalancerDsp {
  public:
    // The value setters of the rows, in row order.
    static constexpr std::array kRowSetters = {&BalancerControls::SetRMinusLGain,
                                               &BalancerControls::SetRPlusLGain};

    BalancerControls& controls() noexcept { return controls_; }
    const BalancerState& state() const noexcept { return state_; }

    void Prepare(int /*sampleRate*/) noexcept {}
    // Only the countdown restarts: the gains go on gliding from where they stand.
    void Reset() noexcept { state_.smoother.countdown = 0; }
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    BalancerControls controls_;
    BalancerState state_;
};

}  // namespace corvane::balancer
