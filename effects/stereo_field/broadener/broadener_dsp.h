// The stereo broadener's processing: each stereo frame is split into sum and difference, the
// difference (side) runs through a gliding Butterworth high-pass and is scaled by the side level,
// and left and right are rebuilt as (sum +- side) / 2. Mono frames only receive their level.
//
// The processing lifecycle every effect follows (see EffectFilter): the setters call controls()
// under the filter lock, Prepare gives the effective rate, Reset runs at StartStreaming and every
// discontinuity, BeginBuffer takes the high-pass design for the buffer, Process walks it with
// the two level gains.
#pragma once

#include <array>

#include "dsp/butterworth_high_pass.h"
#include "dsp/construction_rate.h"
#include "dsp/control_smoother.h"
#include "dsp/pcm_frame_loop.h"
#include "dsp/shared_word.h"

namespace corvane::broadener {

// The setters' side, under the filter lock: the side level target and the high-pass design for
// the working cut-off at the current rate. The streaming thread reads the side level at every
// glide update and takes the design once per buffer.
class BroadenerControls {
  public:
    BroadenerControls() noexcept { Redesign(); }

    void SetSLevel(float value) noexcept { sideLevelTarget_.Store(value); }
    void SetLowCut(float hz) noexcept {
        cutoffWorking_ = static_cast<float>(hz * (1.0 / 6000.0));
        Redesign();
    }
    void Prepare(int sampleRate) noexcept {
        rate_ = sampleRate;
        Redesign();
    }

    float sideLevelTarget() const noexcept { return sideLevelTarget_.Load(); }
    dsp::ButterworthDesign highPassTarget() const noexcept { return highPassTarget_.Load(); }

  private:
    void Redesign() noexcept {
        highPassTarget_.Store(dsp::ButterworthCutBelow(cutoffWorking_ * 6000.0f, rate_));
    }

    // LowCut / 6000: 0.1 is 600 Hz.
    float cutoffWorking_ = 0.1f;
    int rate_ = dsp::kConstructionRate;
    SharedFloat sideLevelTarget_{1.0f};
    dsp::SharedButterworthDesign highPassTarget_;
};

// Owned by the streaming thread (and Reset before streaming starts).
struct BroadenerState {
    // Filters the side signal.
    dsp::ButterworthHighPass highPass;
    float sideLevel = 1.0f;
    dsp::ControlSmoother<dsp::SmootherForm::kA> smoother{0, 44, 0.1f, 0.9f};
};

class BroadenerDsp {
  public:
    BroadenerDsp() noexcept;

    // The value setters of the rows, in row order.
    static constexpr std::array kRowSetters = {&BroadenerControls::SetSLevel,
                                               &BroadenerControls::SetLowCut};

    BroadenerControls& controls() noexcept { return controls_; }
    const BroadenerState& state() const noexcept { return state_; }

    void Prepare(int sampleRate) noexcept { controls_.Prepare(sampleRate); }
    // Coefficients and the smoothed design snap to the design last taken, the history clears;
    // the side level goes on gliding from where it stands.
    void Reset() noexcept;
    // The high-pass glides toward the design in force when its buffer began.
    void BeginBuffer() noexcept;
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    BroadenerControls controls_;
    BroadenerState state_;
};

}  // namespace corvane::broadener
