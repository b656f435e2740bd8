/*
 * Multiplies the sound by an oscillating gain. The setters turn Rate and Depth into two shared
 * targets; for each buffer Process builds a kernel on a copy of the state, and the kernel glides
 * towards those targets at the smoother's steps while WalkBuffer takes it through the frames.
 */
#include "tremolo_dsp.h"

#include "dsp/design_range.h"
#include "dsp/walk_buffer.h"

namespace corvane::tremolo {
namespace {

class TremoloKernel {
  public:
    TremoloKernel(const TremoloState& state, const LfoTable& table, const TremoloControls& controls)
        : s_(state), table_(table), controls_(controls) {}

    float Mono(float x) { return x * NextGain(); }

    void Stereo(float& left, float& right) {
        // Fetched once for both channels, since each call also moves the oscillator on.
        const float gain = NextGain();
        left *= gain;
        right *= gain;
    }

    const TremoloState& state() const { return s_; }

  private:
    // The frame's gain from the phase before its advance.
    float NextGain() {
        if (s_.smoother.Step()) {
            // A non-finite target (from a stream) holds the smoothed value where it stands.
            s_.increment = s_.smoother.GlideFinite(s_.increment, controls_.increment.Load());
            s_.depth = s_.smoother.GlideFinite(s_.depth, controls_.depth.Load());
        }
        // Depth 140 makes w 1.4, so the gain runs from 0.4 at c = 0 to 1.8 at c = 1.
        const float gain = s_.depth * (s_.lfo.Value(table_) + 1.0f) - 1.0f;
        s_.lfo.Advance(s_.increment);
        return gain;
    }

    TremoloState s_;
    const LfoTable& table_;
    const TremoloControls& controls_;
};

}  // namespace

void TremoloControls::SetRate(float hz) noexcept {
    rateCopy_ = static_cast<float>(hz * 0.05);
    UpdateRate();
}

void TremoloControls::Prepare(int sampleRate) noexcept {
    sampleRate_ = dsp::DesignRate(sampleRate);
    // The increment depends on the sample rate, so the kept rate has to be converted again.
    UpdateRate();
}

void TremoloControls::UpdateRate() noexcept {
    // A Rate of 2 Hz is kept as 0.1; at 44100 Hz it gives 1024 x 2 / 44100, about 0.0464 entries
    // per sample, or one sweep in 22050 samples.
    increment.Store(1024.0f * (rateCopy_ * 20.0f) / static_cast<float>(sampleRate_));
}

void TremoloDsp::Reset() noexcept {
    state_.lfo.phase = 0.0f;
    state_.smoother.countdown = 0;
}

void TremoloDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                         double gainR) noexcept {
    dsp::WalkBuffer(state_, TremoloKernel(state_, table_, controls_), data, length, layout, gainL,
                    gainR);
}

}  // namespace corvane::tremolo
