// The vibrato's processing: each channel runs through the stereo delay ring and the output is
// the swept tap alone, swing x lfo frames behind, with no dry signal and no feedback. The swing
// is Depth divided by the oscillator's increment, so the largest change of the delay per sample
// (the pitch deviation) is the same at every rate, until the swing reaches its cap of 16384
// samples at low rates. One raised-cosine oscillator sweeps both channels.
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

namespace corvane::vibrato {

using LfoTable = modulation::RaisedCosineLfoTable;
using Lfo = modulation::RaisedCosineLfo;

inline constexpr float kLongestSwing = 16384.0f;
// Rates below this (NaN too) run the oscillator at it.
inline constexpr float kSlowestRate = 0.001f;

// The setters' side, under the filter lock.
class VibratoControls {
  public:
    VibratoControls() noexcept { Prepare(dsp::kConstructionRate); }

    void SetFrequency(float hz) noexcept;
    void SetDepth(float percent) noexcept;
    void Prepare(int sampleRate) noexcept;

    // max(Frequency, 0.001) x 1024 / fs table entries per sample.
    SharedFloat increment;
    // depth word / increment, at most 16384 samples.
    SharedFloat swing;

  private:
    void UpdateRate() noexcept;
    void UpdateSwing() noexcept;

    int sampleRate_ = dsp::kConstructionRate;
    // The oscillator rate in Hz after the floor; 1 Hz until the first SetFrequency.
    float rate_ = 1.0f;
    // Depth in %: 0.5 until the first SetDepth.
    float depthWord_ = 0.5f;
};

// Owned by the streaming thread; the ring is apart.
struct VibratoState {
    Lfo lfo;
    float increment = 0.0f;
    float swing = 0.0f;
    dsp::ControlSmoother<dsp::SmootherForm::kA> smoother{0, 44, 0.01f, 0.99f};
};

class VibratoDsp {
  public:
    // The value setters of the rows, in row order.
    static constexpr std::array<void (VibratoControls::*)(float) noexcept, 2> kRowSetters = {
        &VibratoControls::SetFrequency, &VibratoControls::SetDepth};

    VibratoDsp() noexcept;

    bool HasMemory() const noexcept { return ring_.HasMemory(); }
    VibratoControls& controls() noexcept { return controls_; }
    const VibratoState& state() const noexcept { return state_; }

    void Prepare(int sampleRate) noexcept { controls_.Prepare(sampleRate); }
    // Clears the ring and restarts the oscillator at 0; the smoothed increment and swing go on
    // gliding from where they stand.
    void Reset() noexcept;
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    VibratoControls controls_;
    VibratoState state_;
    dsp::StereoDelayRing ring_;
    LfoTable table_;
};

}  // namespace corvane::vibrato
