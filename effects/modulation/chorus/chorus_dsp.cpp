/*
 * Turns the chorus's parameter values into per-sample targets and runs the swept delay line over
 * PCM buffers. The setters convert a value and store a target in ChorusControls; during a buffer
 * the kernel loads those targets now and then and glides its working values towards them. The
 * kernel works on its own copy of the channel state but writes to the one shared ring by
 * reference. Process checks the state after each walk, because a bad value in the feedback path
 * would otherwise keep circulating.
 */
#include "chorus_dsp.h"

#include "dsp/design_range.h"
#include "dsp/finite.h"
#include "dsp/walk_buffer.h"

namespace corvane::chorus {
namespace {

// Two pi from a five-decimal pi, 6.28318. A more exact constant would slightly shift the Contour
// coefficient and so the output.
constexpr double kContourTwoPi = 3.14159 * 2.0;
constexpr float kFixedTapFeedback = 0.25f;
constexpr float kSweptTapFeedback = 0.25f;
constexpr float kFixedTapWeight = -0.5f;

class ChorusKernel {
  public:
    ChorusKernel(const ChorusState& state, dsp::StereoDelayRing& ring, const LfoTable& table,
                 const ChorusControls& controls)
        : s_(state), ring_(ring), table_(table), controls_(controls) {}

    // Only the left path runs, so the right channel's delay, oscillator and swept tap stay where
    // they were until a stereo frame or a Reset.
    float Mono(float x) {
        if (s_.smoother.Step()) Glide(false);
        const float y = Line(0, x, s_.left, kFixedTapLeft);
        ring_.Advance();
        return y;
    }

    void Stereo(float& left, float& right) {
        if (s_.smoother.Step()) Glide(true);
        left = Line(0, left, s_.left, kFixedTapLeft);
        right = Line(1, right, s_.right, kFixedTapRight);
        // The ring moves on once per frame, after both channels have written. Advancing between
        // them would put left and right in different frames.
        ring_.Advance();
    }

    const ChorusState& state() const { return s_; }

  private:
    void Glide(bool stereo) {
        s_.increment = s_.smoother.GlideFinite(s_.increment, controls_.increment.Load());
        // The stored target is a fraction: Depth 512 is held as 0.5 and glides towards 512
        // samples.
        s_.depth = s_.smoother.GlideFinite(s_.depth, 1024.0f * controls_.depth.Load());
        // Loaded once, so both channels aim at the same delay even if a setter stores a new one
        // meanwhile.
        const float delay = controls_.delay.Load();
        s_.left.delay = s_.smoother.GlideFinite(s_.left.delay, delay);
        if (stereo) s_.right.delay = s_.smoother.GlideFinite(s_.right.delay, delay);
        s_.mix = s_.smoother.GlideFinite(s_.mix, controls_.mix.Load());
        s_.contour = s_.smoother.GlideFinite(s_.contour, controls_.contour.Load());
    }

    // One channel's frame: feed the line, read the swept tap, filter and mix.
    float Line(int channel, float x, ChorusChannel& c, int fixedTapFrames) {
        // Read before the write below, so the feedback is made from earlier frames; c.sweptTap
        // likewise still holds the previous sample's tap.
        const float fixed = ring_.FixedTap(fixedTapFrames, channel);
        ring_.Write(channel, x + kFixedTapFeedback * fixed + kSweptTapFeedback * c.sweptTap);
        const float y = ring_.Tap(s_.depth * c.lfo.Value(table_) + c.delay, channel);
        const float e = c.wet.Step(y + kFixedTapWeight * fixed, s_.contour);
        // The tap is kept before filtering, so Contour and the fixed-tap subtraction colour the
        // output but not the swept feedback.
        c.sweptTap = y;
        // Both oscillators step by the same increment, which keeps the quarter-period offset set
        // by Reset for as long as frames are stereo.
        c.lfo.Advance(s_.increment);
        // Mix 0 returns the dry input and 1 only the filtered signal.
        return x * (1.0f - s_.mix) + s_.mix * e;
    }

    ChorusState s_;
    dsp::StereoDelayRing& ring_;
    const LfoTable& table_;
    const ChorusControls& controls_;
};

}  // namespace

ChorusControls::ChorusControls() noexcept { Prepare(dsp::kConstructionRate); }

void ChorusControls::SetFrequency(float hz) noexcept {
    storedRate_ = static_cast<float>(hz * 0.05);
    UpdateRate();
}

// Does not depend on the sample rate, so there is no stored copy and no update step; SetMix works
// the same way.
void ChorusControls::SetDepth(float samples) noexcept { depth.Store(samples / 1024.0f); }

void ChorusControls::SetDelay(float ms) noexcept {
    storedDelay_ = static_cast<float>(ms * 0.01);
    UpdateDelay();
}

void ChorusControls::SetMix(float percent) noexcept {
    mix.Store(static_cast<float>(percent * 0.01));
}

void ChorusControls::SetContour(float hz) noexcept {
    contourHz_ = hz;
    UpdateContour();
}

// sampleRate_ has to be set first, since all three updates read it.
void ChorusControls::Prepare(int sampleRate) noexcept {
    sampleRate_ = dsp::DesignRate(sampleRate);
    UpdateRate();
    UpdateDelay();
    UpdateContour();
}

void ChorusControls::UpdateRate() noexcept {
    increment.Store(modulation::StoredRateIncrement(storedRate_, sampleRate_));
}

void ChorusControls::UpdateDelay() noexcept {
    // Delay 33 ms is stored as 0.33; at 44100 Hz that gives 44100 x 0.33 x 0.1 = 1455.3 samples.
    delay.Store(static_cast<float>(static_cast<float>(sampleRate_) * storedDelay_ * 0.1));
}

void ChorusControls::UpdateContour() noexcept {
    contour.Store(dsp::OnePoleLpfCoefficient(contourHz_, sampleRate_, kContourTwoPi));
}

// controls_ is already constructed with its targets here, so the first state starts from them.
ChorusDsp::ChorusDsp() noexcept { Reset(); }

void ChorusDsp::Reset() noexcept {
    ring_.Clear();
    ChorusState& s = state_;
    // A target that is not finite leaves the earlier value in place, here and in the lines below.
    s.increment = dsp::FiniteOr(controls_.increment.Load(), s.increment);
    s.depth = dsp::FiniteOr(controls_.depth.Load(), s.depth);
    s.left.delay = dsp::FiniteOr(controls_.delay.Load(), s.left.delay);
    s.right.delay = dsp::FiniteOr(controls_.delay.Load(), s.right.delay);
    s.mix = dsp::FiniteOr(controls_.mix.Load(), s.mix);
    s.contour = dsp::FiniteOr(controls_.contour.Load(), s.contour);
    s.left.lfo.phase = 0.0f;
    s.right.lfo.phase = kRightStartPhase;
    for (ChorusChannel* c : {&s.left, &s.right}) {
        c->sweptTap = 0.0f;
        c->wet.state = 0.0f;
    }
    s.smoother.countdown = 0;
}

void ChorusDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                        double gainR) noexcept {
    // Without the ring's memory the buffer is left exactly as it came, with no gains applied.
    if (!HasMemory()) return;
    dsp::WalkBuffer(state_, ChorusKernel(state_, ring_, table_, controls_), data, length, layout,
                    gainL, gainR);
    // A non-finite value fed back clears the line it circulates in.
    ChorusState& s = state_;
    // The ring is shared, so a bad tap on one side clears the history of both.
    if (!dsp::AllFinite({s.left.sweptTap, s.right.sweptTap})) {
        ring_.Clear();
        s.left.sweptTap = s.right.sweptTap = 0.0f;
    }
    // The low-pass has a memory of its own that clearing the ring does not touch. Resetting it
    // alone spares the delay line.
    for (ChorusChannel* c : {&s.left, &s.right}) {
        if (!dsp::AllFinite({c->wet.state})) c->wet.state = 0.0f;
    }
}

}  // namespace corvane::chorus
