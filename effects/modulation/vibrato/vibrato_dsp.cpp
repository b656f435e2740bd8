/*
 * Bends the pitch by reading each channel back from a delay ring at a swept distance. The setters
 * reduce Frequency and Depth to an increment and a swing; the kernel glides towards both, writes
 * the frame, taps the ring and then moves ring and oscillator on.
 */
#include "vibrato_dsp.h"

#include "dsp/design_range.h"
#include "dsp/walk_buffer.h"

namespace corvane::vibrato {
namespace {

// Keeps its own copy of the small state but writes straight into the caller's ring, so the delayed
// samples last from one buffer to the next.
class VibratoKernel {
  public:
    VibratoKernel(const VibratoState& state, dsp::StereoDelayRing& ring, const LfoTable& table,
                  const VibratoControls& controls)
        : s_(state), ring_(ring), table_(table), controls_(controls) {}

    float Mono(float x) {
        Step();
        // Written before the tap, so that a delay of 0 can reach the present frame.
        ring_.Write(0, x);
        const float y = ring_.Tap(Delay(), 0);
        Advance();
        return y;
    }

    void Stereo(float& left, float& right) {
        Step();
        ring_.Write(0, left);
        ring_.Write(1, right);
        // Both channels use the same delay, and the ring moves on only after both are written and
        // read.
        const float delay = Delay();
        left = ring_.Tap(delay, 0);
        right = ring_.Tap(delay, 1);
        Advance();
    }

    const VibratoState& state() const { return s_; }

  private:
    // A non-finite target (from a stream) holds the smoothed value where it stands.
    void Step() {
        if (!s_.smoother.Step()) return;
        s_.increment = s_.smoother.GlideFinite(s_.increment, controls_.increment.Load());
        s_.swing = s_.smoother.GlideFinite(s_.swing, controls_.swing.Load());
    }

    float Delay() const { return s_.swing * s_.lfo.Value(table_); }

    void Advance() {
        ring_.Advance();
        s_.lfo.Advance(s_.increment);
    }

    VibratoState s_;
    dsp::StereoDelayRing& ring_;
    const LfoTable& table_;
    const VibratoControls& controls_;
};

}  // namespace

void VibratoControls::SetFrequency(float hz) noexcept {
    const float x = static_cast<float>(hz * 0.05);
    rate_ = static_cast<float>(x * 20.0);
    // The negated test also catches NaN. The floor keeps the increment above zero, which
    // UpdateSwing divides by.
    if (!(rate_ >= kSlowestRate)) rate_ = kSlowestRate;
    UpdateRate();
}

void VibratoControls::SetDepth(float percent) noexcept {
    const float x = static_cast<float>(percent * 0.01);
    depthWord_ = static_cast<float>(x * 100.0);
    UpdateSwing();
}

void VibratoControls::Prepare(int sampleRate) noexcept {
    sampleRate_ = dsp::DesignRate(sampleRate);
    UpdateRate();
}

void VibratoControls::UpdateRate() noexcept {
    increment.Store(rate_ * 1024.0f / static_cast<float>(sampleRate_));
    // The swing is derived from the increment, so it must be worked out after each new one.
    UpdateSwing();
}

void VibratoControls::UpdateSwing() noexcept {
    // At 44100 Hz, Depth 40 at 2 Hz gives 40 / 0.0464, about 861 samples; Depth 100 at 0.07 Hz
    // would give about 61500 and is cut to 16384.
    const float s = depthWord_ / increment.Load();
    // A NaN fails the comparison and takes the cap as well.
    swing.Store(s < kLongestSwing ? s : kLongestSwing);
}

VibratoDsp::VibratoDsp() noexcept {
    // Starting on the targets spares the first buffers a glide up from 0.
    state_.increment = controls_.increment.Load();
    state_.swing = controls_.swing.Load();
}

void VibratoDsp::Reset() noexcept {
    ring_.Clear();
    state_.lfo.phase = 0.0f;
    state_.smoother.countdown = 0;
}

void VibratoDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                         double gainR) noexcept {
    // Without the ring's memory the buffer is left just as it came, with no gain applied.
    if (!HasMemory()) return;
    dsp::WalkBuffer(state_, VibratoKernel(state_, ring_, table_, controls_), data, length, layout,
                    gainL, gainR);
}

}  // namespace corvane::vibrato
