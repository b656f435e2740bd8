/*
 * Pans a stereo stream by weighting its two channels with a position made of a glided pan and an
 * oscillator value. The setters store targets and the oscillator's step in shared words, and
 * RotatorKernel reads them at its control steps. The oscillator's last value is shared both ways,
 * so it carries over from one buffer to the next and a setter can zero it.
 */
#include "rotator_dsp.h"

#include "dsp/design_range.h"
#include "dsp/walk_buffer.h"

namespace corvane::rotator {
namespace {

class RotatorKernel {
  public:
    RotatorKernel(const RotatorState& state, const LfoTable& table, RotatorControls& controls)
        : s_(state), table_(table), controls_(controls), lfoValue_(controls.lfoValue.Load()) {}

    // No control step runs here, so the glide and the oscillator stand still during mono streams.
    float Mono(float x) const { return x; }

    void Stereo(float& left, float& right) {
        if (s_.smoother.Step()) ControlStep();
        float u = lfoValue_ + s_.pan;
        if (u > 1.0f) {
            u = 1.0f;
        } else if (!(u >= 0.0f)) {
            // The negated test also catches NaN, which becomes 0: left at full level, right
            // silent.
            u = 0.0f;
        }
        left *= 1.0f - u;
        right *= u;
    }

    const RotatorState& state() const { return s_; }

  private:
    void ControlStep() {
        const float goal = controls_.panTarget.Load() * 0.01f;
        // A non-finite target (from a stream) holds the smoothed pan where it stands.
        s_.pan = s_.smoother.GlideFinite(s_.pan, goal);
        const float depth = controls_.lfoDepth.Load();
        if (controls_.lfoFreq.Load() > 0.0f && depth > 0.0f) {
            // Read before advancing, so the starting phase is used too.
            const float v = s_.lfo.Value(table_);
            s_.lfo.Advance(controls_.stepIncrement.Load());
            // At depth 20 a table value of 1 becomes 0.1, a shift of u by a tenth.
            lfoValue_ = v * 0.5f * depth * 0.01f;
            controls_.lfoValue.Store(lfoValue_);
        } else {
            // Stopped: the last value stands, or the 0 a setter wrote.
            lfoValue_ = controls_.lfoValue.Load();
        }
    }

    RotatorState s_;
    const LfoTable& table_;
    RotatorControls& controls_;
    float lfoValue_;
};

}  // namespace

void RotatorControls::SetLFOFreq(float hz) noexcept {
    lfoFreq.Store(hz);
    // Needs the new lfoFreq, which UpdateStep reads back.
    UpdateStep();
    if (hz == 0.0f) lfoValue.Store(0.0f);
}

void RotatorControls::SetLFODepth(float percent) noexcept {
    lfoDepth.Store(percent);
    if (percent == 0.0f) lfoValue.Store(0.0f);
}

void RotatorControls::Prepare(int sampleRate) noexcept {
    sampleRate_ = dsp::DesignRate(sampleRate);
    UpdateStep();
}

void RotatorControls::UpdateStep() noexcept {
    const float hz = lfoFreq.Load();
    // 1 Hz at 44100 gives 8192 / 44100 x 4, about 0.743 entries per control step.
    stepIncrement.Store(((8192.0f * hz) / static_cast<float>(sampleRate_)) * kControlPeriod);
}

void RotatorDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                         double gainR) noexcept {
    dsp::WalkBuffer(state_, RotatorKernel(state_, table_, controls_), data, length, layout, gainL,
                    gainR);
}

}  // namespace corvane::rotator
