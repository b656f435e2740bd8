// The auto-pan's processing. A pan position, glided toward Pan, plus a sine oscillator give a
// fraction u within [0, 1]; the left channel is multiplied by 1 - u and the right by u. The
// glide and the oscillator take one control step every 5 frames, the oscillator stepping 4
// frames' worth of phase over an 8192-entry sine that wraps with a period of 8191 entries, so
// it runs at about 0.8 x LFOFreq. A mono stream receives only its level.
//
// Nothing resets the auto-pan: start of streaming and discontinuities leave it as it is.
//
// Use from the filter: the setters call controls() under the filter lock, Prepare follows the
// effective rate, every buffer Process; Reset does nothing.
#pragma once

#include <array>

#include "dsp/construction_rate.h"
#include "dsp/control_smoother.h"
#include "dsp/pcm_frame_loop.h"
#include "dsp/period_table.h"
#include "dsp/shared_word.h"
#include "dsp/table_oscillator.h"

namespace corvane::rotator {

using LfoTable = dsp::SineTable<8192>;
using Lfo = dsp::TableOscillator<LfoTable, dsp::PhaseWrap::kRepeatedPeriodNMinus1>;

inline constexpr int kControlPeriod = 4;

// The setters' side, under the filter lock; the streaming thread also writes lfoValue.
class RotatorControls {
  public:
    void SetPan(float pan) noexcept { panTarget.Store(static_cast<float>((pan + 100.0f) * 0.5)); }
    // Exactly 0 also silences the oscillator's last value.
    void SetLFOFreq(float hz) noexcept;
    void SetLFODepth(float percent) noexcept;
    void Prepare(int sampleRate) noexcept;

    // LFODepth and LFOFreq as the setters got them.
    SharedFloat lfoDepth{20.0f};
    SharedFloat lfoFreq{0.0f};
    // The oscillator's last output, in units of u.
    SharedFloat lfoValue{0.0f};
    // (Pan + 100) x 0.5, from 0 to 100.
    SharedFloat panTarget{50.0f};
    // ((8192 x LFOFreq) / fs) x 4 table entries per control step.
    SharedFloat stepIncrement{0.0f};

  private:
    void UpdateStep() noexcept;

    int sampleRate_ = dsp::kConstructionRate;
};

// Owned by the streaming thread.
struct RotatorState {
    Lfo lfo;
    float pan = 0.5f;
    dsp::ControlSmoother<dsp::SmootherForm::kA> smoother{0, kControlPeriod, 0.2f, 0.8f};
};

class RotatorDsp {
  public:
    // The value setters of the rows, in row order.
    static constexpr std::array<void (RotatorControls::*)(float) noexcept, 3> kRowSetters = {
        &RotatorControls::SetPan, &RotatorControls::SetLFOFreq, &RotatorControls::SetLFODepth};

    RotatorControls& controls() noexcept { return controls_; }
    const RotatorState& state() const noexcept { return state_; }

    void Prepare(int sampleRate) noexcept { controls_.Prepare(sampleRate); }
    // Start of streaming and discontinuities leave the oscillator, the glide and the countdown
    // as they are.
    void Reset() noexcept {}
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    RotatorControls controls_;
    RotatorState state_;
    LfoTable table_;
};

}  // namespace corvane::rotator
