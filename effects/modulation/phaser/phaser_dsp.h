// The phaser's processing. Each channel runs through a chain of four first-order allpass
// stages sharing one coefficient C = (1 - m) / (1 + m), where the sweep value m = pi x f / fs
// is multiplied by a ratio every sample: M while rising from BaseFreq, 1/M while falling from
// BaseFreq x Depth^2, turning at each limit, so that the break frequency glides on a
// logarithmic scale and the sweep repeats at 0.7792 x LFORate. The fourth stage's output is
// fed back into the chain's input; the output is half the chain's output minus half the dry
// input, which cuts moving notches. Mono streams run one chain with the same sweep.
//
// Use from the filter: the setters call controls() under the filter lock, Prepare follows the
// effective rate, StartStreaming and a discontinuity call Reset, every buffer Process.
#pragma once

#include <array>
#include <cstdint>

#include "dsp/construction_rate.h"
#include "dsp/control_smoother.h"
#include "dsp/pcm_frame_loop.h"
#include "dsp/shared_word.h"

namespace corvane::phaser {

inline constexpr float kPi = 3.1415927f;
// BaseFreq <= 0, not finite, or beyond any limit the rate can express is designed here.
inline constexpr float kFallbackBaseHz = 10.0f;

// The break-frequency limits and the ratios of one sweep, and the base they were designed at.
struct SweepDesign {
    float lower;
    float upper;
    float rise;
    float fall;
};

// lower = base x pi / fs, upper = base x depthSquared x pi / fs, rise = depthSquared ^
// (sweepRate / (0.5 x fs)) and fall = 1 / rise; base = baseCopy x 10000 Hz, or 10 Hz where
// that is not positive or its lower limit is not finite.
SweepDesign DesignSweep(float baseCopy, float depthSquared, float sweepRate,
                        int sampleRate) noexcept;

// The setters' side, under the filter lock. Every SetLFORate, SetDepth and SetBaseFreq (and
// a rate change) restarts the sweep at its lower limit, rising: the design is published with
// a new generation, which the streaming thread takes up at its next buffer.
class PhaserControls {
  public:
    PhaserControls() noexcept;

    void SetLFORate(float hz) noexcept;
    void SetDepth(float ratio) noexcept;
    void SetBaseFreq(float hz) noexcept;
    // Held within [-1, 1]: beyond, the loop through the chain grows without bound.
    void SetFeedback(float percent) noexcept;
    void Prepare(int sampleRate) noexcept;

    // LFORate x 0.05 x 15.584, sweep cycles per second.
    SharedFloat sweepRate;
    // BaseFreq x 0.0001.
    SharedFloat baseCopy{0.01f};
    // Depth x 0.1.
    SharedFloat depthCopy{0.1f};
    SharedFloat feedback{0.5f};
    SharedInt sampleRate{dsp::kConstructionRate};

    // The last restart's design, valid once its generation is published.
    SharedFloat restartLower;
    SharedFloat restartUpper;
    SharedFloat restartRise;
    SharedFloat restartFall;
    SharedInt restartGeneration{0};

  private:
    void UpdateSweep() noexcept;
};

struct AllpassStage {
    float input = 0.0f;
    float output = 0.0f;
};
using AllpassChain = std::array<AllpassStage, 4>;

// Owned by the streaming thread (and Reset before streaming starts).
struct PhaserState {
    float m = 0.0f;
    float ratio = 1.0f;
    SweepDesign sweep{};
    float sweepRate = 0.0f;
    // The smoothed Depth G.
    float depth = 1.0f;
    float feedback = 0.0f;
    AllpassChain left{};
    AllpassChain right{};
    std::int32_t generation = -1;
    dsp::ControlSmoother<dsp::SmootherForm::kA> smoother{0, 44, 0.5f, 0.5f};
};

class PhaserDsp {
  public:
    // The value setters of the rows, in row order.
    static constexpr std::array<void (PhaserControls::*)(float) noexcept, 4> kRowSetters = {
        &PhaserControls::SetLFORate, &PhaserControls::SetDepth, &PhaserControls::SetBaseFreq,
        &PhaserControls::SetFeedback};

    PhaserDsp() noexcept;

    PhaserControls& controls() noexcept { return controls_; }
    const PhaserState& state() const noexcept { return state_; }

    void Prepare(int sampleRate) noexcept { controls_.Prepare(sampleRate); }
    // Clears the chains and snaps the glides (G to 10 x Depth x 0.1, without the glide's floor
    // of 1); the sweep goes on where it stands.
    void Reset() noexcept;
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    // Takes up a restart the setters published since the last buffer.
    void AdoptRestart() noexcept;

    PhaserControls controls_;
    PhaserState state_;
};

}  // namespace corvane::phaser
