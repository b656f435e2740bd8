// The flanger's processing. Each channel runs through the stereo delay ring: the line receives
// the input plus Feedback times the previous swept tap, and the swept tap, swing x lfo frames
// behind (a swing of at most Depth x 100 / 1024 samples), is mixed with the dry input by Mix.
// One raised-cosine oscillator sweeps both channels; there is no base delay and no tone
// control. 16-bit output is scaled by 32768.
//
// Use from the filter: the setters call controls() under the filter lock, Prepare follows the
// effective rate, StartStreaming and a discontinuity call Reset, every buffer Process.
#pragma once

#include <array>

#include "dsp/construction_rate.h"
#include "dsp/control_smoother.h"
#include "dsp/pcm_frame_loop.h"
#include "dsp/shared_word.h"
#include "dsp/stereo_delay_ring.h"
#include "effects/modulation/modulation_common/raised_cosine_lfo.h"

namespace corvane::flanger {

using LfoTable = modulation::RaisedCosineLfoTable;
using Lfo = modulation::RaisedCosineLfo;

inline constexpr dsp::FrameLoopSettings kFrameLoop{dsp::LevelPlacement::kAtInput, 32768.0f,
                                                   dsp::kDefaultDenormalOffset};

// The setters' side, under the filter lock.
class FlangerControls {
  public:
    FlangerControls() noexcept { Prepare(dsp::kConstructionRate); }

    void SetFrequency(float hz) noexcept;
    void SetDepth(float depth) noexcept { swing.Store(depth / 1024.0f); }
    // Held within [-1, 1]: beyond, the loop through the line grows without bound.
    void SetFeedback(float percent) noexcept;
    void SetMix(float percent) noexcept { mix.Store(static_cast<float>(percent * 0.01)); }
    void Prepare(int sampleRate) noexcept;

    // Oscillator increment, 1024 x Frequency / fs table entries per sample.
    SharedFloat increment;
    // Depth / 1024; the glide aims at 100 times it, Depth x 100 / 1024 samples.
    SharedFloat swing{1.0f};
    SharedFloat feedback{0.5f};
    SharedFloat mix{0.5f};

  private:
    void UpdateRate() noexcept;

    int sampleRate_ = dsp::kConstructionRate;
    // Frequency x 0.05, as the setter keeps it.
    float storedRate_ = 0.001f;
};

// Owned by the streaming thread (and Reset before streaming starts); the ring is apart.
struct FlangerState {
    Lfo lfo;
    // The swept taps of the previous sample.
    float sweptTapLeft = 0.0f;
    float sweptTapRight = 0.0f;
    float increment = 0.0f;
    // In samples once glided; Depth / 1024 just after a reset.
    float swing = 0.0f;
    float feedback = 0.0f;
    float mix = 0.0f;
    dsp::ControlSmoother<dsp::SmootherForm::kA> smoother{0, 44, 0.1f, 0.9f};
};

class FlangerDsp {
  public:
    // The value setters of the rows, in row order.
    static constexpr std::array<void (FlangerControls::*)(float) noexcept, 4> kRowSetters = {
        &FlangerControls::SetFrequency, &FlangerControls::SetDepth, &FlangerControls::SetFeedback,
        &FlangerControls::SetMix};

    FlangerDsp() noexcept { Reset(); }

    bool HasMemory() const noexcept { return ring_.HasMemory(); }
    FlangerControls& controls() noexcept { return controls_; }
    const FlangerState& state() const noexcept { return state_; }

    void Prepare(int sampleRate) noexcept { controls_.Prepare(sampleRate); }
    // Clears the ring, snaps the glides to their targets (the swing to Depth / 1024, from
    // which it glides up again) and restarts the oscillator at 0.
    void Reset() noexcept;
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    FlangerControls controls_;
    FlangerState state_;
    dsp::StereoDelayRing ring_;
    LfoTable table_;
};

}  // namespace corvane::flanger
