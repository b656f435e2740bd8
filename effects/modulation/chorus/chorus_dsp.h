// The chorus's processing. Each channel runs through the stereo delay ring: the line receives
// the input plus a quarter of a fixed tap (1020 frames behind on the left, 980 on the right)
// and a quarter of the previous swept tap; the swept tap, Delay + Depth x lfo frames behind,
// minus half the fixed tap passes the Contour low-pass and is mixed with the dry input by Mix.
// A raised-cosine oscillator sweeps each channel, the right one a quarter period ahead; a mono
// stream runs the left path alone.
//
// Use from the filter: the setters call controls() under the filter lock, Prepare follows the
// effective rate, StartStreaming and a discontinuity call Reset, every buffer Process.
#pragma once

#include <array>

#include "dsp/construction_rate.h"
#include "dsp/control_smoother.h"
#include "dsp/one_pole_lpf.h"
#include "dsp/pcm_frame_loop.h"
#include "dsp/shared_word.h"
#include "dsp/stereo_delay_ring.h"
#include "effects/modulation/modulation_common/raised_cosine_lfo.h"

namespace corvane::chorus {

using LfoTable = modulation::RaisedCosineLfoTable;
using Lfo = modulation::RaisedCosineLfo;

inline constexpr int kFixedTapLeft = 1020;
inline constexpr int kFixedTapRight = 980;
inline constexpr float kRightStartPhase = 256.0f;

// The setters' side, under the filter lock: each setter keeps what it needs to derive its
// target again at another rate, and stores the target whole for the streaming thread.
class ChorusControls {
  public:
    ChorusControls() noexcept;

    void SetFrequency(float hz) noexcept;
    void SetDepth(float samples) noexcept;
    void SetDelay(float ms) noexcept;
    void SetMix(float percent) noexcept;
    void SetContour(float hz) noexcept;
    // Derives every rate-dependent target again at this rate.
    void Prepare(int sampleRate) noexcept;

    // Oscillator increment, 1024 x Frequency / fs table entries per sample.
    SharedFloat increment;
    // Depth / 1024; the glide aims at 1024 times it, Depth samples.
    SharedFloat depth{0.1f};
    // Delay x fs / 1000 samples, for both channels.
    SharedFloat delay;
    // Mix / 100.
    SharedFloat mix{0.5f};
    // The Contour low-pass coefficient.
    SharedFloat contour;

  private:
    void UpdateRate() noexcept;
    void UpdateDelay() noexcept;
    void UpdateContour() noexcept;

    int sampleRate_ = dsp::kConstructionRate;
    // Frequency x 0.05 and Delay x 0.01, as the setters keep them.
    float storedRate_ = 0.001f;
    float storedDelay_ = 0.3f;
    float contourHz_ = 5000.0f;
};

struct ChorusChannel {
    Lfo lfo;
    // The swept tap of the previous sample.
    float sweptTap = 0.0f;
    dsp::OnePoleLpf wet;
    float delay = 0.0f;
};

// Owned by the streaming thread (and Reset before streaming starts); the ring is apart.
struct ChorusState {
    ChorusChannel left;
    ChorusChannel right;
    float increment = 0.0f;
    // In samples once glided; Depth / 1024 just after a reset.
    float depth = 0.0f;
    float mix = 0.0f;
    float contour = 0.0f;
    dsp::ControlSmoother<dsp::SmootherForm::kA> smoother{0, 44, 0.1f, 0.9f};
};

class ChorusDsp {
  public:
    // The value setters of the rows, in row order.
    static constexpr std::array<void (ChorusControls::*)(float) noexcept, 5> kRowSetters = {
        &ChorusControls::SetFrequency, &ChorusControls::SetDepth, &ChorusControls::SetDelay,
        &ChorusControls::SetMix, &ChorusControls::SetContour};

    ChorusDsp() noexcept;

    bool HasMemory() const noexcept { return ring_.HasMemory(); }
    ChorusControls& controls() noexcept { return controls_; }
    const ChorusState& state() const noexcept { return state_; }

    void Prepare(int sampleRate) noexcept { controls_.Prepare(sampleRate); }
    // Clears the ring, snaps the glides to their targets (the depth to Depth / 1024, from
    // which it glides up again), restarts the oscillators at 0 and a quarter period.
    void Reset() noexcept;
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    ChorusControls controls_;
    ChorusState state_;
    dsp::StereoDelayRing ring_;
    LfoTable table_;
};

}  // namespace corvane::chorus
