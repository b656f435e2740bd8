/*
 * Multiplies the stream by a table-read carrier whose speed a second, slower oscillator can sway.
 * Process settles a pending LFO restart, then hands a copy of the state to the kernel for the
 * buffer. The kernel works out one multiplier per frame from the present phases and moves the
 * phases on afterwards. The phases must be wrapped after that move, as the table read answers with
 * its first entry outside its range.
 */
#include "sidebands_dsp.h"

#include "dsp/table_oscillator.h"
#include "dsp/walk_buffer.h"

namespace corvane::sidebands {
namespace {

// Changes its own copy of the state, to be fetched through state(); the controls and the table are
// referred to and must outlive it.
class SidebandsKernel {
  public:
    SidebandsKernel(const SidebandsState& state, const SidebandsControls& controls,
                    const RingTable& table, int sampleRate)
        : s_(state),
          controls_(controls),
          table_(table),
          carrierScale_(20000.0f / static_cast<float>(sampleRate)),
          lfoScale_(100.0f / static_cast<float>(sampleRate)) {}

    float Mono(float x) { return x * Frame(); }

    void Stereo(float& left, float& right) {
        const float m = Frame();
        left *= m;
        right *= m;
    }

    const SidebandsState& state() const { return s_; }

  private:
    // This frame's multiplier; the oscillators then move on.
    float Frame() {
        if (s_.smoother.Step()) Glide();
        // With mix 0 the multiplier is 1 and the input passes unchanged; with mix 0.5 it swings
        // between 0 and 1, and with mix 1 it is the bare carrier.
        const float m = RingOscillatorValue(table_, s_.carrierPhase) * s_.mix + s_.dry;
        // The live target, not the glided depth: depth 0 stops the LFO from the next frame.
        if (controls_.depthTarget.Load() > 0.0f) {
            const float lfo = RingOscillatorValue(table_, s_.lfoPhase);
            s_.carrierPhase += (lfo * s_.depth + 1.0f) * s_.carrierIncrement;
            s_.lfoPhase += s_.lfoIncrement;
        } else {
            s_.carrierPhase += s_.carrierIncrement;
        }
        s_.lfoPhase = WrapRingPhase(s_.lfoPhase);
        s_.carrierPhase = WrapRingPhase(s_.carrierPhase);
        return m;
    }

    void Glide() {
        const auto& smoother = s_.smoother;
        s_.mix = smoother.GlideFinite(s_.mix, controls_.mixTarget.Load());
        // Taken from the glided mix, not the target, so that the two shares add up to 1 throughout
        // a glide.
        s_.dry = 1.0f - s_.mix;
        s_.depth = smoother.GlideFinite(s_.depth, controls_.depthTarget.Load());
        s_.carrier = smoother.GlideFinite(s_.carrier, controls_.carrierTarget.Load());
        s_.rate = smoother.GlideFinite(s_.rate, controls_.rateTarget.Load());
        // The scale undoes the setter's division by 20000: 200 Hz is stored as 0.01, and at 44100
        // Hz the step is 1024 x 0.01 x 20000 / 44100 = 4.64 table places.
        s_.carrierIncrement = (1024.0f * s_.carrier) * carrierScale_;
        s_.lfoIncrement = (1024.0f * s_.rate) * lfoScale_;
    }

    SidebandsState s_;
    const SidebandsControls& controls_;
    const RingTable& table_;
    const float carrierScale_;
    const float lfoScale_;
};

}  // namespace

float RingOscillatorValue(const RingTable& table, float phase) noexcept {
    // The negated test also catches NaN. Leaving here at 1023 keeps i at 1022 or below, so that i
    // + 1 stays in the table, and the cast to int gets no value it cannot hold.
    if (!(phase >= 0.0f) || phase >= static_cast<float>(kWrapPeriod)) return table[0];
    const int i = static_cast<int>(phase);
    // Phase 10.25 gives i = 10 and f = 0.25, a quarter of the way from t[10] to t[11].
    const float f = phase - static_cast<float>(i);
    return table[i] + f * (table[i + 1] - table[i]);
}

float WrapRingPhase(float phase) noexcept {
    // Takes the table size but wraps by one less: 1025 becomes 2.
    return dsp::WrapPhase<dsp::PhaseWrap::kRepeatedPeriodNMinus1>(phase, kTableSize);
}

void SidebandsDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                           double gainR) noexcept {
    // A restart raised while the previous buffer ran lands here, never inside a buffer.
    if (controls_.lfoRestart.exchange(false, std::memory_order_relaxed)) state_.lfoPhase = 0.0f;
    // The kernel copies state_ here, so the restart above has to come first to be heard in this
    // buffer.
    dsp::WalkBuffer(state_, SidebandsKernel(state_, controls_, table_, sampleRate_), data, length,
                    layout, gainL, gainR, kFrameLoop);
}

}  // namespace corvane::sidebands
