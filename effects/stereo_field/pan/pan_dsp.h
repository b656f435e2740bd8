// The pan's processing: a linear pan law and a volume, both gliding. With p the smoothed pan
// position (0 left .. 1 right) and v the smoothed volume gain, left := xL x (1 - p) x v and
// right := xR x v x p. Mono frames only receive their level.
//
// The processing lifecycle every effect follows (see EffectFilter): the setters call controls()
// under the filter lock, Reset runs at StartStreaming and every discontinuity, Process walks each
// buffer with the two level gains of the fine level table. Nothing depends on the rate.
#pragma once

#include <array>

#include "dsp/control_smoother.h"
#include "dsp/pcm_frame_loop.h"
#include "dsp/shared_word.h"

namespace corvane::pan {

// Written by the filter's setters; the streaming thread reads each target whole at every
// glide update.
struct PanControls {
    // Pan x 0.005 + 0.5: 0 is hard left, 1 hard right.
    SharedFloat panTarget{0.5f};
    // 10^(Volume x 0.05).
    SharedFloat volumeTarget{1.0f};

    // Pan from -100 (left) to 100 (right).
    void SetPan(float pan) noexcept;
    void SetVolume(float db) noexcept;
};

// Owned by the streaming thread (and Reset before streaming starts).
struct PanState {
    float pan = 0.5f;
    float volume = 1.0f;
    dsp::ControlSmoother<dsp::SmootherForm::kB> smoother{0, 44, 0.05f, 0.95f};
};

class PanDsp {
  public:
    // The value setters of the rows, in row order; the Spare row drives nothing.
    static constexpr std::array<void (PanControls::*)(float) noexcept, 3> kRowSetters = {
        &PanControls::SetPan, &PanControls::SetVolume, nullptr};

    PanControls& controls() noexcept { return controls_; }
    const PanState& state() const noexcept { return state_; }

    void Prepare(int /*sampleRate*/) noexcept {}
    // Both smoothed values snap to their targets and the countdown restarts.
    void Reset() noexcept;
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    PanControls controls_;
    PanState state_;
};

}  // namespace corvane::pan
