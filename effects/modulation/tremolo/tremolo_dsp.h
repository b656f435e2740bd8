// The tremolo's processing: every sample is multiplied by w x (c + 1) - 1, where c is a
// raised-cosine oscillator's value (0 to 1) and w the smoothed Depth as a fraction. Depth 100
// swings the gain between 0 and 1; the default 40 gives -0.6 to -0.2, Depth 0 a constant -1
// and 200 gives 1 to 3. One oscillator serves both channels, mono streams included.
//
// Use from the filter: the setters call controls() under the filter lock, Prepare follows the
// effective rate, StartStreaming and a discontinuity call Reset, every buffer Process.
#pragma once

#include <array>

#include "dsp/construction_rate.h"
#include "dsp/control_smoother.h"
#include "dsp/pcm_frame_loop.h"
#include "dsp/period_table.h"
#include "dsp/shared_word.h"
#include "dsp/table_oscillator.h"

namespace corvane::tremolo {

using LfoTable = dsp::RaisedCosineTable<1024>;
// The phase is kept within [0, 1024]: exactly 1024 reads the last entry and wraps next time.
using Lfo = dsp::TableOscillator<LfoTable, dsp::PhaseWrap::kRepeated>;

// The setters' side, under the filter lock.
class TremoloControls {
  public:
    TremoloControls() noexcept { Prepare(dsp::kConstructionRate); }

    void SetRate(float hz) noexcept;
    void SetDepth(float percent) noexcept { depth.Store(static_cast<float>(percent * 0.01)); }
    void Prepare(int sampleRate) noexcept;

    // 1024 x Rate / fs table entries per sample.
    SharedFloat increment;
    // Depth / 100.
    SharedFloat depth{0.1f};

  private:
    void UpdateRate() noexcept;

    int sampleRate_ = dsp::kConstructionRate;
    // Rate x 0.05, as the setter keeps it.
    float rateCopy_ = 0.001f;
};

// Owned by the streaming thread.
struct TremoloState {
    Lfo lfo;
    float increment = 0.0f;
    // The smoothed depth w.
    float depth = 1.0f;
    dsp::ControlSmoother<dsp::SmootherForm::kA> smoother{0, 44, 0.1f, 0.9f};
};

class TremoloDsp {
  public:
    // The value setters of the rows, in row order.
    static constexpr std::array<void (TremoloControls::*)(float) noexcept, 2> kRowSetters = {
        &TremoloControls::SetRate, &TremoloControls::SetDepth};

    TremoloDsp() noexcept { state_.increment = controls_.increment.Load(); }

    TremoloControls& controls() noexcept { return controls_; }
    const TremoloState& state() const noexcept { return state_; }

    void Prepare(int sampleRate) noexcept { controls_.Prepare(sampleRate); }
    // Restarts the oscillator at 0, where the gain is w - 1; the smoothed increment and depth
    // go on gliding from where they stand.
    void Reset() noexcept;
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    TremoloControls controls_;
    TremoloState state_;
    LfoTable table_;
};

}  // namespace corvane::tremolo
