/*
 * Runs the flanger: a short swept delay with feedback, mixed with the dry input. Setters store
 * targets in FlangerControls, and the kernel glides its own copy of the state towards them while
 * WalkBuffer feeds it frames. Left and right keep separate swept taps but share one oscillator and
 * one ring, so both must be processed before either moves on. Process then looks for non-finite
 * taps, which the feedback would otherwise keep alive.
 */
#include "flanger_dsp.h"

#include <algorithm>

#include "dsp/design_range.h"
#include "dsp/finite.h"
#include "dsp/walk_buffer.h"

namespace corvane::flanger {
namespace {

class FlangerKernel {
  public:
    FlangerKernel(const FlangerState& state, dsp::StereoDelayRing& ring, const LfoTable& table,
                  const FlangerControls& controls)
        : s_(state), ring_(ring), table_(table), controls_(controls) {}

    float Mono(float x) {
        if (s_.smoother.Step()) Glide();
        const float lfo = s_.lfo.Value(table_);
        const float y = Line(0, x, s_.sweptTapLeft, lfo);
        Advance();
        return y;
    }

    void Stereo(float& left, float& right) {
        if (s_.smoother.Step()) Glide();
        // Read once per frame, so both channels are delayed by the same amount.
        const float lfo = s_.lfo.Value(table_);
        left = Line(0, left, s_.sweptTapLeft, lfo);
        right = Line(1, right, s_.sweptTapRight, lfo);
        Advance();
    }

    const FlangerState& state() const { return s_; }

  private:
    void Glide() {
        s_.increment = s_.smoother.GlideFinite(s_.increment, controls_.increment.Load());
        // Depth 512 is stored as 0.5 and glides towards 50 samples.
        s_.swing = s_.smoother.GlideFinite(s_.swing, 100.0f * controls_.swing.Load());
        s_.feedback = s_.smoother.GlideFinite(s_.feedback, controls_.feedback.Load());
        s_.mix = s_.smoother.GlideFinite(s_.mix, controls_.mix.Load());
    }

    float Line(int channel, float x, float& sweptTap, float lfo) {
        // sweptTap still holds the previous sample's tap here; the next line replaces it, so the
        // order of the two matters.
        ring_.Write(channel, x + s_.feedback * sweptTap);
        sweptTap = ring_.Tap(s_.swing * lfo, channel);
        // The same tap feeds the loop and the wet output, with no filter between.
        return x * (1.0f - s_.mix) + s_.mix * sweptTap;
    }

    // Called once per frame, after the last channel. A call per channel would double the sweep
    // rate in stereo and split the channels over two frames.
    void Advance() {
        ring_.Advance();
        s_.lfo.Advance(s_.increment);
    }

    FlangerState s_;
    dsp::StereoDelayRing& ring_;
    const LfoTable& table_;
    const FlangerControls& controls_;
};

}  // namespace

void FlangerControls::SetFrequency(float hz) noexcept {
    storedRate_ = static_cast<float>(hz * 0.05);
    UpdateRate();
}

void FlangerControls::SetFeedback(float percent) noexcept {
    // 50 becomes 0.5, while 150 becomes 1.5 and is held at 1.
    const float target = static_cast<float>(percent * 0.01);
    // NaN stays NaN, for the glide to hold.
    feedback.Store(target != target ? target : std::clamp(target, -1.0f, 1.0f));
}

// Only the oscillator is derived again. The swing is in samples, so the same Depth is a shorter
// time at a higher rate: 50 samples last about 1.13 ms at 44100 Hz and 0.52 ms at 96000 Hz.
void FlangerControls::Prepare(int sampleRate) noexcept {
    sampleRate_ = dsp::DesignRate(sampleRate);
    UpdateRate();
}

void FlangerControls::UpdateRate() noexcept {
    increment.Store(modulation::StoredRateIncrement(storedRate_, sampleRate_));
}

// The taps are cleared along with the ring, since a leftover tap would be written into the empty
// line by the first sample.
void FlangerDsp::Reset() noexcept {
    ring_.Clear();
    FlangerState& s = state_;
    s.increment = dsp::FiniteOr(controls_.increment.Load(), s.increment);
    s.swing = dsp::FiniteOr(controls_.swing.Load(), s.swing);
    s.feedback = dsp::FiniteOr(controls_.feedback.Load(), s.feedback);
    s.mix = dsp::FiniteOr(controls_.mix.Load(), s.mix);
    s.lfo.phase = 0.0f;
    s.sweptTapLeft = s.sweptTapRight = 0.0f;
    s.smoother.countdown = 0;
}

void FlangerDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                         double gainR) noexcept {
    // With no ring memory the audio passes through unchanged, output gains included.
    if (!HasMemory()) return;
    dsp::WalkBuffer(state_, FlangerKernel(state_, ring_, table_, controls_), data, length, layout,
                    gainL, gainR, kFrameLoop);
    // A non-finite value fed back clears the line it circulates in.
    if (!dsp::AllFinite({state_.sweptTapLeft, state_.sweptTapRight})) {
        // Clears both channels, even when only one tap went bad, because they share the ring.
        ring_.Clear();
        state_.sweptTapLeft = state_.sweptTapRight = 0.0f;
    }
}

}  // namespace corvane::flanger
